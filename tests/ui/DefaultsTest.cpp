// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/DatFile.h"
#include "support/OpenSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// The default values of the built-in configurations as a person reads them in the window: a row per
// control, a column per configuration position 0 to 3.
struct DefaultOf {
    const char* control;
    std::array<const char*, 4> shown;
};

const DefaultOf kDefaultTable[] = {
    {"edtEnvRes", {"0", "0", "0", "0"}},
    {"edtPlayerRes", {"1", "1", "1", "1"}},
    {"chbBilinear", {"on", "on", "on", "on"}},
    {"chbMipmap", {"on", "on", "on", "on"}},
    {"chbLight", {"off", "off", "off", "off"}},
    {"chbPal", {"off", "off", "off", "off"}},
    {"chbZbuf", {"off", "off", "on", "on"}},
    {"chbVert", {"off", "off", "on", "on"}},
    {"chbGLfin", {"off", "off", "on", "on"}},
    {"cmbRefresh", {"60", "60", "60", "60"}},
    {"chbRSync", {"off", "on", "off", "on"}},
    {"chbVsync", {"off", "on", "off", "on"}},
    {"chbTmap", {"on", "on", "on", "on"}},
    {"chbLens", {"off", "off", "off", "off"}},
    {"chbFastmem", {"on", "on", "on", "on"}},
    {"chbFastPCI", {"on", "on", "on", "on"}},
    {"cmbOverClk", {"50 (normal)", "50 (normal)", "50 (normal)", "50 (normal)"}},
};

// What a control shows: an edit's text, a list's chosen item, a box's state.
std::string Shown(TformMain& f, const std::string& name) {
    tk::Control* control = f.Find(name);
    if (auto* edit = dynamic_cast<tk::Edit*>(control))
        return edit->Text();
    if (auto* list = dynamic_cast<tk::ComboBox*>(control))
        return list->Text();
    return f.Get<tk::CheckBox>(name).Checked() ? "on" : "off";
}

// Puts every control of the table on a value other than the one in the column.
void SetOtherValues(TformMain& f, std::size_t column) {
    for (const DefaultOf& row : kDefaultTable) {
        tk::Control* control = f.Find(row.control);
        if (auto* edit = dynamic_cast<tk::Edit*>(control))
            edit->SetText("7");
        else if (auto* list = dynamic_cast<tk::ComboBox*>(control))
            list->SetItemIndex(list->Count() - 1);
        else
            f.Get<tk::CheckBox>(row.control).SetChecked(std::string(row.shown[column]) == "off");
    }
}

// Six configurations in the data file, the settings window open on the OpenGL tab with the given
// configuration selected, and the gamma and logo settings that Default must leave alone.
class Defaults : public ::testing::TestWithParam<int> {
protected:
    Defaults() {
        for (int i = 0; i < 6; ++i) {
            store::TCfgRecord record;
            record.SetInteger(store::CfgField::Index, i);
            record.SetText(store::CfgField::Name, "Config " + std::to_string(i));
            store::WriteRecord(program.dir.File("Tarvo.dat"), i, record);
        }
        WriteBytes(program.dir.File("Tarvo.ini"), ReadBytes(TARVO_RESOURCES "/Tarvo.ini"));
        program.Start();
        f = program.formMain;
        EXPECT_TRUE(OpenSettings(program));
        f->cmbConfig->SetItemIndex(GetParam());
        SetOtherValues(*f, GetParam() >= 0 && GetParam() < 4 ? std::size_t(GetParam()) : 0);
        f->chbGamma->SetChecked(true);
        f->edtGamma->SetText("1.3");
        f->chbLogo->SetChecked(true);
        user::ClickTab(*f->PageControl1, *f->tsOpenGL);
        dataBefore = ReadBytes(program.dir.File("Tarvo.dat"));
    }

    void ExpectGammaAndLogoUntouched() {
        EXPECT_TRUE(f->chbGamma->Checked());
        EXPECT_TRUE(f->edtGamma->Visible());
        EXPECT_EQ(f->edtGamma->Text(), "1.3");
        EXPECT_TRUE(f->chbLogo->Checked());
    }

    Program program;
    TformMain* f;
    std::string dataBefore;
};

using BuiltInDefaults = Defaults;
using NoDefaults = Defaults;

TEST_P(BuiltInDefaults, DefaultSetsEveryControlOfTheRowAndSavesOnlyWithOk) {
    const int p = GetParam();
    user::Click(*f->btnDefault);
    for (const DefaultOf& row : kDefaultTable)
        EXPECT_EQ(Shown(*f, row.control), row.shown[std::size_t(p)]) << row.control << " at position " << p;
    ExpectGammaAndLogoUntouched();
    EXPECT_EQ(ReadBytes(program.dir.File("Tarvo.dat")), dataBefore) << "nothing is written until OK";

    user::Click(*f->btnOK);
    const store::TCfgRecord saved = *store::ReadRecord(program.dir.File("Tarvo.dat"), p);
    EXPECT_EQ(saved.Text(store::CfgField::PlayerRes), "1");
    EXPECT_EQ(saved.Flag(store::CfgField::Zbuf), p >= 2);
    EXPECT_EQ(saved.Flag(store::CfgField::RSync), p % 2 == 1);
    EXPECT_EQ(saved.Integer(store::CfgField::OverClk), 0);
    EXPECT_TRUE(saved.Flag(store::CfgField::Gamma));
    EXPECT_EQ(saved.Text(store::CfgField::GammaValue), "1.3");
}

INSTANTIATE_TEST_SUITE_P(Positions0To3, BuiltInDefaults, ::testing::Values(0, 1, 2, 3));

TEST_P(NoDefaults, DefaultChangesNothing) {
    std::vector<std::string> before;
    for (const DefaultOf& row : kDefaultTable)
        before.push_back(Shown(*f, row.control));
    user::ClickTab(*f->PageControl1, *f->ts3Dfx);
    user::Click(*f->btnDefault);
    for (std::size_t i = 0; i < std::size(kDefaultTable); ++i)
        EXPECT_EQ(Shown(*f, kDefaultTable[i].control), before[i]) << kDefaultTable[i].control;
    ExpectGammaAndLogoUntouched();
    EXPECT_EQ(ReadBytes(program.dir.File("Tarvo.dat")), dataBefore);
}

// The pass-through configuration, one of the user's own, and none selected.
INSTANTIATE_TEST_SUITE_P(OtherPositions, NoDefaults, ::testing::Values(4, 5, -1));

} // namespace
