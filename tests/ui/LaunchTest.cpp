// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/GameFiles.h"
#include "output/LaunchPlan.h"
#include "support/FakeGameRecord.h"
#include "support/GlideEnvironment.h"
#include "support/ProcessState.h"
#include "support/Program.h"
#include "support/TestEnvironment.h"
#include "support/UserInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

constexpr const char* kFailed =
    "Failed to execute. Click on the tools icon and verify the working dir and command line.";

class Launch : public ::testing::Test {
protected:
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
        f->SetEnvVars(
            output::PlanLaunch(program.dlgStart->ChoicesOfLaunch(program.shared.CfgRec)).environment);
    }

    Program program;
    TformMain* f;
    std::string record = program.dir.File("record.txt");
};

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
    f->edtGamma->SetText("1.3456789012");
    f->chbLogo->SetChecked(false);
    f->cmbRefresh->SetItemIndex(-1);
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

    f->chbLogo->SetChecked(true);
    f->SaveDat();
    SetEnvironmentOfLaunch();
    EXPECT_EQ(VariableValue("FX_GLIDE_NO_SPLASH"), "1") << "no variable is ever removed";
}

TEST_F(Launch, AFailedStartIsReportedAndChangesNoWindow) {
    TRunButton& button = *program.dlgStart->rbtnLaunch;
    button.OnClick = [&] {
        button.SetCommandLine(program.dir.File("no-game") + " -window");
        button.SetCurrentDir(program.dir.Dir());
        button.SetClose(true);
    };
    ClickAsUser(button);
    EXPECT_THAT(program.dialogs.shown,
                ElementsAre(ScriptedDialogs::Shown{"error", "Tarvo",
                                                   kFailed + ("\r" + program.dir.File("no-game")) +
                                                       " was not found, nor is no-game on PATH."}));
    EXPECT_EQ(program.dlgStart->formMain, f) << "the settings window is still there";
    EXPECT_EQ(button.CommandLine(), program.dir.File("no-game") + " -window");
    EXPECT_EQ(button.CurrentDir(), program.dir.Dir());
    EXPECT_TRUE(button.Close());

    button.OnClick = [] {};
    ClickAsUser(button);
    EXPECT_EQ(program.dialogs.shown.size(), 1u) << "a refusing handler starts nothing and shows nothing more";
}

TEST_F(Launch, AStartWithCloseClosesTheSettingsWindowThenTheStartWindow) {
    std::vector<std::string> closed;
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
    EndProcess(started.pid);
}

TEST_F(Launch, AStartWithoutCloseLeavesTheProgramOpenAndTheGameGetsTheGlideVariables) {
    program.dlgStart->Show();
    f->cmbOverClk->SetItemIndex(3);
    TRunButton& button = *program.dlgStart->rbtnQSpy;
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

} // namespace
