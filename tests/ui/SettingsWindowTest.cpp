// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/DatFile.h"
#include "store/TextFile.h"
#include "support/OpenSettings.h"
#include "toolkit/Application.h"
#include "toolkit/Timer.h"

#include <chrono>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

// Drives the settings window with simulated clicks and keys and compares the result with the
// controls, the start window's lists and the bytes of Tarvo.dat and Tarvo.ini. The fixture writes
// both files, starts the program on them and shows the start window; most tests then open the
// settings window from there, and several check the return to the start window. A position in this
// list is at once a record number and a list index, so the numbers in the tests depend on its
// order.
const std::vector<std::string> kConfigs{"Voodoo 1", "Voodoo 2",   "Voodoo 2 SLI",
                                        "Voodoo 3", "No options", "Mine"};

// The program running with six configurations, 1 and 3 marked active (the last mark read wins), the
// shipped catalogue, and the start window shown.
class SettingsWindow : public ::testing::Test {
protected:
    // Both files must be in place before Start(), and the window pointers are taken only after it.
    // A constructor cannot hold an ASSERT_ macro, so a start window that fails to show is recorded
    // and the test body still runs.
    SettingsWindow() {
        for (int i = 0; i < int(kConfigs.size()); ++i) {
            store::TCfgRecord record;
            record.SetInteger(store::CfgField::Index, i);
            record.SetFlag(store::CfgField::Active, i == 1 || i == 3);
            record.SetText(store::CfgField::Name, kConfigs[std::size_t(i)]);
            // Gives each record its own value, so that a write to the wrong record shows: record 1
            // holds 8192 * 2 = 16384 and record 3 holds 32768.
            record.SetText(store::CfgField::Mem, std::to_string(8192 * (i + 1)));
            record.SetFlag(store::CfgField::Sound, true);
            store::WriteRecord(program.dir.File("Tarvo.dat"), i, record);
        }
        WriteBytes(program.dir.File("Tarvo.ini"), ReadBytes(TARVO_RESOURCES "/Tarvo.ini"));
        program.Start();
        f = program.formMain;
        start = program.dlgStart.get();
        EXPECT_TRUE(user::ShowActive(*start));
    }

    std::string DataFile() const { return ReadBytes(program.dir.File("Tarvo.dat")); }
    std::string Catalogue() const { return ReadBytes(program.dir.File("Tarvo.ini")); }
    // The result is dereferenced unchecked, so p must be a record that the file holds: 0 to 5
    // here.
    store::TCfgRecord Record(int p) const { return *store::ReadRecord(program.dir.File("Tarvo.dat"), p); }

    // Back at the start window: the settings window hidden, the start window active in the middle of
    // the screen.
    void ExpectBackAtStart() const {
        EXPECT_FALSE(f->Visible());
        EXPECT_TRUE(start->Visible());
        EXPECT_TRUE(user::WaitActive(*start));
        EXPECT_TRUE(user::CentredOnScreen(*start));
    }

    Program program;
    TformMain* f;
    TdlgStart* start;
};

// Strips the blanks that the start window adds around its entries: in "  Quake  " the first letter
// is at 2 and the last at 6, which keeps 6 - 2 + 1 = 5 characters. Each entry needs a character
// other than a blank, because substr throws std::out_of_range when given npos.
std::vector<std::string> Trimmed(std::vector<std::string> entries) {
    for (auto& entry : entries)
        entry = entry.substr(entry.find_first_not_of(' '),
                             entry.find_last_not_of(' ') - entry.find_first_not_of(' ') + 1);
    return entries;
}

TEST_F(SettingsWindow, OkStoresTheOptionsAndTheCatalogueAndCopiesTheListsToTheStartWindow) {
    ASSERT_EQ(start->cmbLaunchConfig->ItemIndex(), 3);
    ASSERT_TRUE(OpenSettings(program));
    EXPECT_FALSE(start->Visible());
    user::Click(*f->chbWin);
    user::Click(*f->edtMem);
    // The typed digits have to replace the number in the field; without the selection they would
    // be added to it.
    user::SelectAll(*f);
    user::Type(*f, "65536");
    // One press of Down moves the focused list from entry 0 to 1, which is the number expected
    // below in the catalogue and in the start window.
    f->cmbMod->SetFocus();
    user::Press(*f, user::Key::Down);
    user::Click(*f->btnOK);

    const store::TCfgRecord saved = Record(3);
    EXPECT_EQ(saved.Text(store::CfgField::Name), "Voodoo 3");
    EXPECT_TRUE(saved.Flag(store::CfgField::Win));
    EXPECT_EQ(saved.Text(store::CfgField::Mem), "65536");
    EXPECT_TRUE(saved.Flag(store::CfgField::Active));
    EXPECT_FALSE(Record(1).Flag(store::CfgField::Active))
        << "only the start window's configuration is active";
    // Records 1 and 3 both began with the mark. Record 1 loses it, yet keeps the memory size the
    // fixture gave it.
    EXPECT_EQ(Record(1).Text(store::CfgField::Mem), "16384") << "no other record is written";
    const auto catalogue = *store::ReadTextFile(program.dir.File("Tarvo.ini"));
    // The first two lines of the catalogue hold the positions of the chosen game and the chosen
    // modification.
    EXPECT_EQ(catalogue[0], "0");
    EXPECT_EQ(catalogue[1], "1") << "the modification chosen";

    // Shown again, the start window widens its copies for display.
    EXPECT_THAT(Trimmed(start->cmbLaunchConfig->Items()),
                ElementsAre("Voodoo 1", "Voodoo 2", "Voodoo 2 SLI", "Voodoo 3", "No options", "Mine"));
    EXPECT_EQ(start->cmbLaunchConfig->ItemIndex(), 3);
    EXPECT_EQ(Trimmed(start->cmbLaunchGame->Items()), f->cmbGame->Items());
    EXPECT_EQ(start->cmbLaunchGame->ItemIndex(), 0);
    EXPECT_EQ(Trimmed(start->cmbLaunchMod->Items()), f->cmbMod->Items());
    EXPECT_EQ(start->cmbLaunchMod->ItemIndex(), 1);
    EXPECT_FALSE(program.shared.AddingConfig);
    ExpectBackAtStart();
    EXPECT_TRUE(program.dialogs.shown.empty());
}

TEST_F(SettingsWindow, CancelAfterChangesStoresNothingAndRefreshesNothing) {
    // Taken before the window opens, so that a write made by the opening itself would fail the
    // comparison too.
    const std::string dataBefore = DataFile();
    const std::string catalogueBefore = Catalogue();
    ASSERT_TRUE(OpenSettings(program));
    user::Click(*f->chbWin);
    f->cmbMod->SetFocus();
    user::Press(*f, user::Key::Down);
    // The Default button is enabled only on the OpenGL and 3Dfx tabs, so the tab has to be chosen
    // before the click can do anything.
    user::ClickTab(*f->PageControl1, *f->tsOpenGL);
    user::Click(*f->btnDefault);
    user::Click(*f->CancelBtn);

    EXPECT_EQ(DataFile(), dataBefore);
    EXPECT_EQ(Catalogue(), catalogueBefore);
    // The two lists now differ on purpose: the start window still shows 0 while the settings
    // window keeps the 1 chosen above.
    EXPECT_EQ(start->cmbLaunchMod->ItemIndex(), 0) << "the start window's lists are not refreshed";
    EXPECT_TRUE(f->chbWin->Checked()) << "the controls keep their values";
    EXPECT_EQ(f->cmbMod->ItemIndex(), 1);
    ExpectBackAtStart();
}

TEST_F(SettingsWindow, TheCloseBoxHidesTheWindowAndShowsTheStartWindowWithoutEndingTheProgram) {
    ASSERT_TRUE(OpenSettings(program));
    user::Click(*f->chbWin);
    const std::string dataBefore = DataFile();
    // Inside the program's own message loop: ending the program would end the loop before the second
    // step runs. Leaving the loop closes every window, so the checks are made inside it.
    bool programWentOn = false;
    tk::Timer step;
    bool closed = false;
    // Runs twice. The first call closes the window and starts the timer again; the second makes
    // the checks and ends the loop. The closure refers to the locals of the test, which outlive
    // Run().
    step.OnTimer = [&] {
        step.Stop();
        if (!closed) {
            closed = true;
            user::CloseBox(*f); // as the window system closes it from its close box
            // Even a delay of zero goes back to the loop first, so whatever the close set off
            // there has its turn before the checks.
            step.Start(std::chrono::milliseconds(0));
            return;
        }
        programWentOn = true;
        EXPECT_EQ(program.dlgStart->formMain, f);
        EXPECT_TRUE(f->chbWin->Checked()) << "the window lives on with its values";
        EXPECT_EQ(DataFile(), dataBefore);
        ExpectBackAtStart();
        // EXPECT and not ASSERT: an early return from this closure would skip Terminate(), and
        // Run() would not come back.
        EXPECT_TRUE(OpenSettings(program)) << "and opens again";
        tk::Application::Instance().Terminate();
    };
    step.Start(std::chrono::milliseconds(0));
    tk::Application::Instance().Run();
    // Stays false when the loop ended after the first step, in which case none of the checks above
    // ran.
    EXPECT_TRUE(programWentOn);
}

TEST_F(SettingsWindow, LeavingByCancelFromTheOpenGLTabReopensOnSetupWithDefaultDisabled) {
    ASSERT_TRUE(OpenSettings(program));
    EXPECT_FALSE(f->btnDefault->Enabled());
    user::ClickTab(*f->PageControl1, *f->tsOpenGL);
    EXPECT_EQ(f->PageControl1->ActivePage(), f->tsOpenGL);
    EXPECT_TRUE(f->btnDefault->Enabled());
    user::Click(*f->CancelBtn);
    ASSERT_TRUE(OpenSettings(program));
    EXPECT_EQ(f->PageControl1->ActivePage(), f->tsSetup);
    EXPECT_FALSE(f->btnDefault->Enabled());
}

TEST_F(SettingsWindow, DefaultIsEnabledExactlyOnTheOpenGLAnd3DfxTabs) {
    ASSERT_TRUE(OpenSettings(program));
    // From the second row on, the expected state changes with each click, so a button stuck in
    // either state fails at the next row.
    const std::pair<tk::TabSheet*, bool> tabs[] = {{f->tsQuake, false}, {f->ts3Dfx, true},
                                                   {f->tsDisc, false},  {f->tsOpenGL, true},
                                                   {f->tsSetup, false}, {f->ts3Dfx, true}};
    for (const auto& [tab, enabled] : tabs) {
        user::ClickTab(*f->PageControl1, *tab);
        EXPECT_EQ(f->btnDefault->Enabled(), enabled) << tab->Name();
    }
}

TEST_F(SettingsWindow, ChoosingAResolutionMovesTheFocusToTheFocusSink) {
    ASSERT_TRUE(OpenSettings(program));
    f->cmbRes->SetFocus();
    user::Press(*f, user::Key::Down);
    EXPECT_EQ(f->cmbRes->ItemIndex(), 1);
    EXPECT_TRUE(f->btnDummy->Focused());
    EXPECT_TRUE(user::SeesFocus(*f->btnDummy));
}

// The pass-through configuration hides the Screen and System groups and the three option tabs.
class PassThroughView : public SettingsWindow, public ::testing::WithParamInterface<int> {};

TEST_P(PassThroughView, HidesTheOptionGroupsAndTabsExactlyForPosition4) {
    const bool passThrough = GetParam() == 4;
    const std::vector<std::string> all{"   Setup   ", "   Quake   ", "   OpenGL   ", "  3Dfx   ",
                                       "   Disclaimer   "};
    const std::vector<std::string> plain{"   Setup   ", "   Disclaimer   "};
    // Each position is reached once from the hidden view and once from the full one, so both
    // directions of the switch are covered.
    for (const int before : {4, 0}) {
        f->cmbConfig->SetItemIndex(before);
        f->ApplyPassThroughView();
        // The second pass applies the same position again, which must change nothing.
        for (int times = 0; times < 2; ++times) {
            f->cmbConfig->SetItemIndex(GetParam());
            f->ApplyPassThroughView();
            // The settings window is not opened in this test, so Visible() has to tell the group's
            // own setting, not whether it can be seen on the screen.
            EXPECT_EQ(f->Screenbox->Visible(), !passThrough);
            EXPECT_EQ(f->SystemBox->Visible(), !passThrough);
            EXPECT_EQ(f->PageControl1->VisibleCaptions(), passThrough ? plain : all);
            EXPECT_TRUE(f->Get<tk::GroupBox>("GroupBox3").Visible()) << "the Files group stays";
        }
    }
}

// -1 is a list without a selection; 3 and 5 are the neighbours of 4 and catch a comparison that is
// off by one.
INSTANTIATE_TEST_SUITE_P(Positions, PassThroughView, ::testing::Values(-1, 0, 3, 4, 5));

TEST_F(SettingsWindow, ThePageMovesOffAHiddenTabAndDefaultFollowsIt) {
    ASSERT_TRUE(OpenSettings(program));
    for (tk::TabSheet* tab : {f->tsOpenGL, f->ts3Dfx, f->tsQuake}) {
        user::ClickTab(*f->PageControl1, *tab);
        f->cmbConfig->SetItemIndex(4);
        f->ApplyPassThroughView();
        // Either of the two remaining tabs will do. The page is remembered because it must still
        // be the active one after the hidden tabs return.
        const tk::TabSheet* page = f->PageControl1->ActivePage();
        EXPECT_TRUE(page == f->tsSetup || page == f->tsDisc) << "from " << tab->Name();
        EXPECT_FALSE(f->btnDefault->Enabled());
        f->cmbConfig->SetItemIndex(2);
        f->ApplyPassThroughView();
        EXPECT_EQ(f->PageControl1->ActivePage(), page) << "showing the tabs again keeps the page";
    }
    // A tab that was hidden and shown again must still take a click and enable the button.
    user::ClickTab(*f->PageControl1, *f->ts3Dfx);
    EXPECT_TRUE(f->btnDefault->Enabled());
}

} // namespace
