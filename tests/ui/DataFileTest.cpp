// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Program.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

// Checks the way between the form's controls and the records in Tarvo.dat in both directions. One
// set of control values must save to the exact bytes of a reference file, and starting on that
// file must fill the controls so that saving gives the same bytes again. The remaining tests cover
// stored values out of range, records that load nothing, saving without a selection and deleting
// the only record. Where start-up is to load a record, the file has to be written before Start.
const std::string kKnownRecord = TARVO_TEST_DATA "/known-record.dat";
const std::string kLongName = "Voodoo2 SLI with a very long name that goes on and onxxxxxxx";

// The control values from which known-record.dat was built.
void SetKnownValues(TformMain& f) {
    // The name has 60 characters, of which the record keeps the first 50. A selected position is
    // needed as well, because SaveDat writes no file without one.
    f.cmbConfig->SetItems({kLongName});
    f.cmbConfig->SetItemIndex(0);
    f.cmbRes->SetItemIndex(3);
    f.chbWin->SetChecked(true);
    // Twelve characters for a field that gives back ten. edtSens and edtPushLat are overfilled in
    // the same way, seven for five and nine for eight, so the saved record also shows that long
    // text is cut.
    f.edtMem->SetText("123456789012");
    f.chbSound->SetChecked(true);
    f.chbCDaudio->SetChecked(false);
    f.chbJoy->SetChecked(true);
    f.chbShadows->SetChecked(true);
    f.chbWater->SetChecked(true);
    f.edtWater->SetText("0.5");
    f.chbMirrors->SetChecked(false);
    f.edtMirrors->SetText("0.3");
    f.chbWeapon->SetChecked(false);
    f.chbChair->SetChecked(true);
    f.chbFmouse->SetChecked(true);
    f.edtSens->SetText("1234567");
    f.chbStatus->SetChecked(true);
    f.rbtnrHUD->SetChecked(true);
    f.edtPushLat->SetText("123456789");
    f.edtRate->SetText("2500");
    f.chbPredict->SetChecked(true);
    f.edtEnvRes->SetText("2");
    f.edtPlayerRes->SetText("3");
    f.chbBilinear->SetChecked(false);
    f.chbMipmap->SetChecked(true);
    f.chbLight->SetChecked(true);
    f.chbPal->SetChecked(false);
    f.chbZbuf->SetChecked(true);
    f.chbVert->SetChecked(false);
    f.chbGLfin->SetChecked(true);
    f.cmbRefresh->SetItemIndex(2);
    f.chbRSync->SetChecked(true);
    f.chbGamma->SetChecked(true);
    f.edtGamma->SetText("1.3");
    f.chbLogo->SetChecked(true);
    f.chbVsync->SetChecked(false);
    f.chbTmap->SetChecked(true);
    f.chbLens->SetChecked(true);
    f.chbFastmem->SetChecked(false);
    f.chbFastPCI->SetChecked(true);
    f.cmbOverClk->SetItemIndex(11);
}

TEST(DataFile, SaveDatWritesTheRecordByteForByte) {
    Program program;
    program.Start();
    SetKnownValues(*program.formMain);
    program.formMain->SaveDat();
    EXPECT_EQ(ReadBytes(program.dir.File("Tarvo.dat")), ReadBytes(kKnownRecord));
}

TEST(DataFile, StartUpLoadsTheActiveRecordIntoEveryControl) {
    Program program;
    WriteBytes(program.dir.File("Tarvo.dat"), ReadBytes(kKnownRecord));
    program.Start();
    TformMain& f = *program.formMain;
    EXPECT_THAT(program.dlgStart->cmbLaunchConfig->Items(), ElementsAre(kLongName.substr(0, 50)));
    EXPECT_EQ(f.cmbConfig->ItemIndex(), 0);
    EXPECT_EQ(f.cmbRes->ItemIndex(), 3);
    // The texts come back shortened to what the record holds, not as they were set when the record
    // was built.
    EXPECT_EQ(f.edtMem->Text(), "1234567890");
    EXPECT_EQ(f.edtSens->Text(), "12345");
    EXPECT_EQ(f.edtPushLat->Text(), "12345678");
    EXPECT_TRUE(f.rbtnrHUD->Checked());
    EXPECT_FALSE(f.rbtnlHUD->Checked());
    EXPECT_EQ(f.cmbRefresh->ItemIndex(), 2);
    EXPECT_EQ(f.cmbOverClk->ItemIndex(), 11);
    EXPECT_TRUE(f.edtWater->Visible()) << "a box ticked by the load shows its value edit";
    EXPECT_TRUE(f.edtGamma->Visible());
    EXPECT_FALSE(f.edtMirrors->Visible());
    // Saving what was loaded gives the same record back: every control was set.
    f.SaveDat();
    EXPECT_EQ(ReadBytes(program.dir.File("Tarvo.dat")), ReadBytes(kKnownRecord));
    EXPECT_TRUE(program.dialogs.shown.empty());
}

TEST(DataFile, OddStoredBytes) {
    Program program;
    store::TCfgRecord record;
    record.SetText(store::CfgField::Name, "odd");
    // Start-up loads the active record, so without the mark the odd bytes would not reach the
    // controls.
    record.SetFlag(store::CfgField::Active, true);
    // The bytes are changed in a copy of the raw record. A flag byte of 2 must count as set, and
    // item 9, which the resolution list does not have, must leave nothing selected.
    std::string bytes(record.RawBytes().begin(), record.RawBytes().end());
    bytes[110] = 2; // HUD
    bytes[60] = 2;  // window
    bytes[56] = 9;  // resolution item outside the list
    WriteBytes(program.dir.File("Tarvo.dat"), bytes);
    program.Start();
    TformMain& f = *program.formMain;
    EXPECT_TRUE(f.rbtnrHUD->Checked());
    EXPECT_TRUE(f.chbWin->Checked());
    EXPECT_EQ(f.cmbRes->ItemIndex(), -1);
}

TEST(DataFile, PassThroughRecordAndPositionsPastTheEndChangeNoControl) {
    Program program;
    store::TCfgRecord record;
    // The Index stored in the record makes it the pass-through, not its place: it is the first
    // record in the file and is selected at position 0.
    record.SetInteger(store::CfgField::Index, 4);
    record.SetText(store::CfgField::Mem, "999");
    record.SetText(store::CfgField::Name, "plain");
    const std::string bytes(record.RawBytes().begin(), record.RawBytes().end());
    WriteBytes(program.dir.File("Tarvo.dat"), bytes);
    program.Start();
    TformMain& f = *program.formMain;
    f.cmbConfig->SetItems({"plain", "missing"});
    f.edtWdir->SetText("C:\\QUAKE\\");
    program.shared.LaunchLine = "kept";
    f.cmbConfig->SetItemIndex(0);
    f.LoadDat();
    EXPECT_EQ(f.edtMem->Text(), "");
    EXPECT_EQ(program.shared.CfgRec.Text(store::CfgField::Mem), "999") << "the record is still read";
    EXPECT_EQ(program.shared.GameDir, "") << "no SetFVars for the pass-through record";
    // The file holds a single record, so position 1 lies past its end.
    f.cmbConfig->SetItemIndex(1);
    f.LoadDat();
    EXPECT_EQ(f.edtMem->Text(), "");
    // Clears the 999 left from the first load, so that the value expected below has to come from
    // the file.
    program.shared.CfgRec = store::TCfgRecord();
    // The same record with Index 0 is an ordinary configuration, and now the same LoadDat call
    // fills the controls and sets GameDir.
    record.SetInteger(store::CfgField::Index, 0);
    WriteBytes(program.dir.File("Tarvo.dat"),
               std::string(record.RawBytes().begin(), record.RawBytes().end()));
    f.cmbConfig->SetItemIndex(0);
    f.LoadDat();
    EXPECT_EQ(f.edtMem->Text(), "999");
    EXPECT_EQ(program.shared.GameDir, "C:\\QUAKE\\");
    EXPECT_EQ(program.shared.LaunchLine, "kept") << "SetFVars leaves the launch line alone";
}

TEST(DataFile, SaveDatWithoutSelectionFillsTheRecordOnly) {
    Program program;
    program.Start();
    program.formMain->edtMem->SetText("8192");
    program.formMain->SaveDat();
    EXPECT_EQ(program.shared.CfgRec.Text(store::CfgField::Mem), "8192");
    // The missing selection, -1, goes into the record as its index, although nothing is written to
    // disk.
    EXPECT_EQ(program.shared.CfgRec.Integer(store::CfgField::Index), -1);
    EXPECT_FALSE(std::filesystem::exists(program.dir.File("Tarvo.dat")));
}

TEST(DataFile, DeletingTheOnlyRecordRemovesTheFile) {
    Program program;
    program.Start();
    store::TCfgRecord record;
    // Written after Start, so the program has not loaded this blank record and DelCfgRec has to
    // work from the file.
    WriteBytes(program.dir.File("Tarvo.dat"),
               std::string(record.RawBytes().begin(), record.RawBytes().end()));
    program.formMain->DelCfgRec(0);
    EXPECT_FALSE(std::filesystem::exists(program.dir.File("Tarvo.dat")));
    EXPECT_TRUE(program.dialogs.shown.empty());
}

} // namespace
