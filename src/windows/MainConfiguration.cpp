// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window's side of the configuration data file.
#include "windows/main.h"

#include "platform/FileTests.h"
#include "store/DatFile.h"
#include "toolkit/Application.h"
#include "windows/FieldControls.h"

// Reads the record at the list's position and shows it. Without a record, CfgRec and the controls
// both stay as they were.
void TformMain::LoadDat() {
    std::optional<store::TCfgRecord> record;
    shared.Unread.LoadPart(shared.DatPath,
                           [&] { record = store::ReadRecord(shared.DatPath, cmbConfig->ItemIndex()); });
    if (!record)
        return;
    shared.CfgRec = *record;
    // The pass-through record replaces CfgRec but is not shown: the controls, GameDir and GameCmd
    // keep their earlier values.
    if (shared.CfgRec.Integer(store::CfgField::Index) == kPassThroughConfig)
        return;
    ShowRecord(shared.CfgRec);
    // Follows ShowRecord because it copies from the fields, not from the record.
    SetFVars();
}

void TformMain::SaveDat() {
    const int p = cmbConfig->ItemIndex();
    shared.CfgRec.SetInteger(store::CfgField::Index, p);
    shared.CfgRec.SetFlag(store::CfgField::Active, true);
    shared.CfgRec.SetText(store::CfgField::Name, cmbConfig->Text());
    FillRecord(shared.CfgRec);
    // With nothing selected p is -1: CfgRec has taken the shown values by now, but nothing is
    // written to the file.
    if (p < 0)
        return;
    shared.Unread.RefuseSaveIfUnread(shared.DatPath);
    store::WriteRecord(shared.DatPath, p, shared.CfgRec);
}

// Fills a copy, so CfgRec is unchanged; a field without a row in kFieldControls keeps the value
// CfgRec has.
store::TCfgRecord TformMain::RecordOfControls() const {
    store::TCfgRecord record = shared.CfgRec;
    FillRecord(record);
    return record;
}

void TformMain::SetFVars() {
    shared.GameDir = edtWdir->Text();
    shared.GameCmd = edtCmd->Text();
}

// Only a failed removal of the file is reported here, and btnDelCfgClick selects the next
// configuration either way.
void TformMain::DelCfgRec(int p) {
    shared.Unread.RefuseSaveIfUnread(shared.DatPath);
    if (store::DeleteRecord(shared.DatPath, p, platform::RemoveFile) == store::DeleteResult::RemoveFailed)
        tk::Application::Instance().ShowPlainMessage("Failed to remove datafile!!");
}

// In record order; a check box whose state changes runs its click handler.
void TformMain::ShowRecord(const store::TCfgRecord& record) {
    for (const FieldControl& row : kFieldControls) {
        const store::FieldKind kind = store::FieldOf(row.field).kind;
        // Two radio buttons share this field: byte 1 checks the left one, any other value the
        // right one.
        if (row.field == store::CfgField::Hud) {
            (record.FlagByte(row.field) == 1 ? rbtnlHUD : rbtnrHUD)->SetChecked(true);
        } else if (kind == store::FieldKind::Integer) {
            Get<tk::ComboBox>(row.control).SetItemIndex(record.Integer(row.field));
        } else if (kind == store::FieldKind::Flag) {
            Get<tk::CheckBox>(row.control).SetChecked(record.Flag(row.field));
        } else {
            Get<tk::Edit>(row.control).SetText(record.Text(row.field));
        }
    }
}

// The reverse of ShowRecord, over the same rows; SaveDat sets Index, Active and Name itself.
void TformMain::FillRecord(store::TCfgRecord& record) const {
    for (const FieldControl& row : kFieldControls) {
        const store::FieldKind kind = store::FieldOf(row.field).kind;
        if (kind == store::FieldKind::Integer)
            record.SetInteger(row.field, Get<tk::ComboBox>(row.control).ItemIndex());
        else if (kind == store::FieldKind::Flag)
            record.SetFlag(row.field, Get<tk::CheckBox>(row.control).Checked());
        else
            record.SetText(row.field, Get<tk::Edit>(row.control).Text());
    }
}
