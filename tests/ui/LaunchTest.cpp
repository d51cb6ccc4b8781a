// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/GameFiles.h"
#include "output/LaunchPlan.h"
#include "support/FakeGameRecord.h"
#include "support/GlideEnvironment.h"
#include "support/LaunchSite.h"
#include "support/ProcessState.h"
#include "support/Program.h"
#include "support/TestEnvironment.h"
#include "support/UserInput.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsSupersetOf;

namespace {

// Checks what a launch takes from the settings, what reaches the started game and what becomes of
// the windows. The Launch fixture starts the program, keeps its settings window in f and gives the
// fake game a record file to write to. Its tests set controls and then either plan a launch or put
// their own OnClick handler on a run button and click it; the handler gives the button its command
// line, folder and close flag during the click. The last test goes without that fixture and works
// the start window's own lists and button, on a new LaunchSite for every case.
const std::string kFailed =
    "Failed to execute. Click on the tools icon and verify the working dir and command line.";

class Launch : public ::testing::Test {
protected:
    // The members are built before this body runs, so record already holds its path. f is a plain
    // copy of formMain, so it has to be taken after Start and does not follow later changes.
    Launch() {
        program.Start();
        f = program.formMain;
        RecordFakeGameTo(record);
    }
    // The variables a launch sets stay in this process: each test starts without them.
    ~Launch() override { ForgetGlideVariables(); }

    // A click as the user makes it: through the event loop's guard.
    void ClickAsUser(TRunButton& button) { user::ReportClick(button); }

    // What a launch sets, from the saved configuration.
    void SetEnvironmentOfLaunch() {
        // Controls changed in a test reach this plan through the saved record, so SaveDat has to
        // come first.
        f->SetEnvVars(
            output::PlanLaunch(program.dlgStart->ChoicesOfLaunch(program.shared.CfgRec)).environment);
    }

    // Must stay declared before record, whose initializer asks program.dir for a path.
    Program program;
    // Not owned. A launch that closes the program destroys this window, and f must not be used
    // after that.
    TformMain* f;
    std::string record = program.dir.File("record.txt");
};

// No SaveDat is called here, so the options in the plan can come from nowhere but the controls. An
// unticked box adds a switch: sound off gives -nosound and joystick off gives -nojoy, while the
// ticked CD audio box adds nothing. The working dir and the command are joined into one path.
TEST_F(Launch, TheLaunchLineTakesTheOptionsOfTheControls) {
    f->cmbRes->SetItemIndex(5);
    f->chbWin->SetChecked(true);
    f->edtMem->SetText("16384");
    f->chbSound->SetChecked(false);
    f->chbCDaudio->SetChecked(true);
    f->chbJoy->SetChecked(false);
    f->edtWdir->SetText("C:\\QUAKE\\");
    f->edtCmd->SetText("glquake.exe");
    const output::LaunchPlan plan =
        output::PlanLaunch(program.dlgStart->ChoicesOfLaunch(program.shared.CfgRec));
    EXPECT_EQ(plan.commandLine, "C:\\QUAKE\\glquake.exe -width 320 -height 200 -window -heapsize 16384 "
                                "-nosound -nojoy +exec Tarvo.cfg");
    EXPECT_EQ(plan.currentDir, "C:\\QUAKE\\");
}

TEST_F(Launch, TheEnvironmentTakesTheSavedGammaAndKeepsWhatEarlierLaunchesSet) {
    f->cmbConfig->SetItems({"Voodoo 2"});
    f->cmbConfig->SetItemIndex(0);
    f->chbGamma->SetChecked(true);
    // Twelve characters, more than the saved record keeps. The launch sets the first ten,
    // 1.34567890, while the batch lines are planned straight from the controls and carry the whole
    // text.
    f->edtGamma->SetText("1.3456789012");
    f->chbLogo->SetChecked(false);
    // No refresh rate is chosen. The batch file still gets a line for the variable, with nothing
    // after the equals sign.
    f->cmbRefresh->SetItemIndex(-1);
    // Entry 8 gives 58 here, and entry 3 gives 53 in a later test: the value is 50 plus the index.
    f->cmbOverClk->SetItemIndex(8);
    f->SaveDat();
    SetEnvironmentOfLaunch();
    EXPECT_EQ(VariableValue("SST_GAMMA"), "1.34567890");
    EXPECT_EQ(VariableValue("SST_VIDEO_24BPP"), "1");
    EXPECT_EQ(VariableValue("SST_SCREENREFRESH"), "");
    EXPECT_EQ(VariableValue("SST_GRXCLK"), "58");
    EXPECT_EQ(VariableValue("FX_GLIDE_NO_SPLASH"), "1");
    std::vector<std::string> batch;
    for (const output::GlideVariable& variable : output::PlanGameFiles({}, f->WalkSettingsOfControls()).glide)
        batch.push_back(output::BatchLine(variable));
    EXPECT_THAT(batch, Contains("SET SST_GAMMA=1.3456789012"));
    EXPECT_THAT(batch, Contains("SET SST_SCREENREFRESH="));

    // Ticking the logo box takes FX_GLIDE_NO_SPLASH out of what a launch sets, but the value of
    // the first launch stays in the process.
    f->chbLogo->SetChecked(true);
    f->SaveDat();
    SetEnvironmentOfLaunch();
    EXPECT_EQ(VariableValue("FX_GLIDE_NO_SPLASH"), "1") << "no variable is ever removed";
}

TEST_F(Launch, AFailedStartIsReportedAndChangesNoWindow) {
    TRunButton& button = *program.dlgStart->rbtnLaunch;
    button.OnClick = [&] {
        // No such file is in the test's folder, so the start itself fails after the handler has
        // filled in the button. The close flag is set as well, to show that a failed start does
        // not act on it.
        button.SetCommandLine(program.dir.File("no-game") + " -window");
        button.SetCurrentDir(program.dir.Dir());
        button.SetClose(true);
    };
    ClickAsUser(button);
    EXPECT_THAT(program.dialogs.shown,
                ElementsAre(ScriptedDialogs::Shown{"error", "Tarvo",
                                                   kFailed + "\r" + program.dir.File("no-game") +
                                                       " was not found, nor is no-game on PATH."}));
    EXPECT_EQ(program.dlgStart->formMain, f) << "the settings window is still there";
    EXPECT_EQ(button.CommandLine(), program.dir.File("no-game") + " -window");
    EXPECT_EQ(button.CurrentDir(), program.dir.Dir());
    EXPECT_TRUE(button.Close());

    // The button still holds the missing program's command line from the first click. Were that
    // line tried again, a second error would be shown, so the count of one proves that a click
    // starts nothing unless its handler asks for it.
    button.OnClick = [] {};
    ClickAsUser(button);
    EXPECT_EQ(program.dialogs.shown.size(), 1u) << "a refusing handler starts nothing and shows nothing more";
}

TEST_F(Launch, AStartWithCloseClosesTheSettingsWindowThenTheStartWindow) {
    std::vector<std::string> closed;
    // Both windows add to the same list, so it holds the order in which they closed and not just
    // that they did.
    f->OnClose = [&] { closed.push_back("settings"); };
    program.dlgStart->OnClose = [&] { closed.push_back("start"); };
    program.dlgStart->Show();
    TRunButton& button = *program.dlgStart->rbtnLaunch;
    button.OnClick = [&] {
        button.SetCommandLine(std::string(TARVO_FAKE_GAME) + " --linger");
        button.SetCurrentDir(program.dir.Dir());
        button.SetClose(true);
    };
    // The game lingers for longer than this.
    button.SetSettleTime(std::chrono::milliseconds(100));
    ClickAsUser(button);
    ASSERT_TRUE(program.Settled());
    EXPECT_TRUE(program.dialogs.shown.empty());
    EXPECT_THAT(closed, ElementsAre("settings", "start"));
    EXPECT_EQ(program.dlgStart->formMain, nullptr) << "the settings window is destroyed";
    EXPECT_FALSE(program.dlgStart->Visible());
    FakeGameRecord started;
    ASSERT_TRUE(WaitForRecord(record, started));
    EXPECT_THAT(started.arguments, ElementsAre("--linger"));
    EXPECT_TRUE(ProcessRunning(started.pid)) << "the game keeps running";
    // The lingering game outlives the windows that started it, so the test has to end it itself.
    EndProcess(started.pid);
}

TEST_F(Launch, AStartWithoutCloseLeavesTheProgramOpenAndTheGameGetsTheGlideVariables) {
    program.dlgStart->Show();
    f->cmbOverClk->SetItemIndex(3);
    TRunButton& button = *program.dlgStart->rbtnQSpy;
    // The save comes before the environment, which is planned from the saved record, and both come
    // before the start, as a process gets its variables when it is created. SetClose is not
    // called, so the windows stay.
    button.OnClick = [&] {
        f->SaveDat();
        SetEnvironmentOfLaunch();
        button.SetCommandLine(TARVO_FAKE_GAME);
    };
    ClickAsUser(button);
    FakeGameRecord started;
    ASSERT_TRUE(WaitForRecord(record, started));
    ASSERT_TRUE(program.Settled());
    EXPECT_THAT(started.environment, Contains("SST_GRXCLK=53"));
    EXPECT_TRUE(program.dlgStart->Visible());
    EXPECT_EQ(program.dlgStart->formMain, f);
}

// The program a launch started, with the arguments it was given: on Windows its command line exactly as
// Windows handed it over, which its arguments are split from.
void ExpectStartedAs(const FakeGameRecord& started, const std::string& program,
                     const std::vector<std::string>& arguments) {
#ifdef _WIN32
    // The arguments are joined with single spaces and no quotes, which matches as long as no
    // expected argument holds a space.
    std::string line = program;
    for (const std::string& argument : arguments)
        line += " " + argument;
    EXPECT_EQ(started.line, line);
#else
    EXPECT_EQ(started.file, program);
    EXPECT_THAT(started.arguments, ElementsAreArray(arguments));
#endif
}

struct ChosenLaunch {
    int game;
    int mod;
    // A pointer to member, so that a case can name its folder before any LaunchSite exists; the
    // loop applies it to the site of its own round.
    std::string LaunchSite::*folder;
    std::vector<std::string> arguments;
};

// The game and modification chosen in the start window, LAUNCH!: the game runs in its folder with the
// options of the active configuration and its Glide variables, and Tarvo has ended.
TEST(LaunchFromTheStartWindow, TheChosenGameStartsWithTheOptionsAndTheGlideVariablesAndTarvoEnds) {
    // The first two numbers are positions in the game and modification lists. The arguments begin
    // with those of the chosen entry, such as -game ctf for game 0 with modification 1, and the
    // options of the configuration follow, ending in the script that the game executes.
    const ChosenLaunch cases[] = {
        {1,
         0,
         &LaunchSite::qw,
         {"-qw", "-width", "640", "-height", "480", "-heapsize", "16384", "-nosound", "+exec", "Tarvow.cfg"}},
        {2,
         1,
         &LaunchSite::hexen,
         {"-portals", "-width", "640", "-height", "480", "-heapsize", "16384", "-nosound", "+exec",
          "Tarvo.cfg"}},
        {0,
         1,
         &LaunchSite::quake,
         {"-game", "ctf", "-width", "640", "-height", "480", "-heapsize", "16384", "-nosound", "+exec",
          "Tarvo.cfg"}},
    };
    for (const auto& c : cases) {
        // A launch ends the program, so every case needs a site of its own.
        LaunchSite site;
        const std::string& folder = site.*c.folder;
        SCOPED_TRACE(folder);
        site.StartShown();
        user::ChooseEntry(*site.s->cmbLaunchGame, c.game);
        user::ChooseEntry(*site.s->cmbLaunchMod, c.mod);
        user::Click(*site.s->rbtnLaunch);
        const FakeGameRecord started = site.Started();
        ExpectStartedAs(started, folder + "game", c.arguments);
        // The folder ends in a separator, which parent_path takes off: /x/quake/ becomes /x/quake,
        // the form in which the game reports its working directory.
        EXPECT_EQ(std::filesystem::path(started.cwd), std::filesystem::path(folder).parent_path());
        EXPECT_THAT(started.environment, IsSupersetOf({"SST_SCREENREFRESH=75", "SST_SWAP_EN_WAIT_ON_VSYNC=1",
                                                       "SST_GRXCLK=53", "SST_GAMMA=1.3"}));
        EXPECT_EQ(site.s->formMain, nullptr) << "both windows closed: the program has ended";
        EXPECT_FALSE(site.s->Visible());
        // These two files are looked for whichever game was chosen, so a launch writes the files
        // of the other games too.
        EXPECT_TRUE(std::filesystem::exists(site.qw + "Id1/Tarvow.cfg"));
        EXPECT_TRUE(std::filesystem::exists(site.hexen + "Tarvo.bat"));
        EXPECT_TRUE(site.program.dialogs.shown.empty());
    }
}

} // namespace
