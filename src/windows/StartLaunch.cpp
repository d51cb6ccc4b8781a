// SPDX-License-Identifier: GPL-3.0-or-later
// The start window's launch, QuakeSpy and close buttons.
#include "output/LaunchPlan.h"
#include "output/UnwrittenFiles.h"
#include "platform/FileTests.h"
#include "platform/LaunchLog.h"
#include "platform/Paths.h"
#include "toolkit/Application.h"
#include "windows/Start.h"
#include "windows/main.h"

#include <stdexcept>

namespace {
void Refuse(const std::string& message) {
    tk::Application::Instance().ShowErrorMessage(message);
}

// A game whose files could not be written is told once for the whole walk.
void Report(const std::vector<output::UnwrittenFile>& unwritten) {
    if (!unwritten.empty())
        tk::Application::Instance().ShowErrorMessage(output::UnwrittenFilesText(unwritten));
}

// Without a folder for it there is no log: the program then writes where this program writes.
std::string LogPathOf(const char* name, const std::string& programFolder) {
    return platform::LaunchLogPath(name, programFolder).value_or("");
}
} // namespace

// Prepares the launch button, which starts the game once this returns. The button takes the launch line
// before the scripts and batch files are written: their walks over all games change the shared values.
// Another game's files that cannot be written do not keep the chosen game from starting; its own, or
// those in its folder, do.
void TdlgStart::rbtnLaunchClick() {
    TformMain& f = *formMain;
    f.EndGameEdits();
    if (cmbLaunchConfig->ItemIndex() < 0)
        return Refuse("Select/create a config first!");
    f.SaveDat();
    const output::LaunchChoices choices = ChoicesOfLaunch(shared.CfgRec);
    const output::LaunchPlan plan = output::PlanLaunch(choices);
    shared.GameDir = plan.currentDir;
    shared.LaunchLine = plan.gameLine;
    if (shared.LaunchLine.empty())
        return Refuse("Game not found!\rClick on tools and check your dir/commandline.");
    f.SetEnvVars(plan.environment);
    shared.LaunchLine = plan.commandLine;
    rbtnLaunch->SetCommandLine(shared.LaunchLine);
    rbtnLaunch->SetCurrentDir(shared.GameDir);
    rbtnLaunch->SetClose(true);
    rbtnLaunch->SetLogPath(LogPathOf(platform::kLaunchLogName, shared.AppDir));
    rbtnLaunch->SetLoggedVariables(plan.environment);
    const std::vector<output::UnwrittenFile> unwritten = f.SaveCfgAndBat();
    if (output::ConcernsGame(unwritten, choices.game, choices.directory))
        throw std::runtime_error(output::UnwrittenFilesText(unwritten) + "\rThe game is not started.");
    Report(unwritten);
}

// QuakeSpy starts in its own folder; a bare program name starts in the program directory.
void TdlgStart::rbtnQSpyClick() {
    TformMain& f = *formMain;
    const std::string path = f.QuakeSpyProgram();
    const std::string folder = platform::DirectoryPart(path);
    if (!platform::FileExists(path))
        return Refuse("QuakeSpy not found! \rClick on tools and check your QuakeSpy commandline.");
    f.SaveDat();
    Report(f.SaveCfgAndBat());
    rbtnQSpy->SetCommandLine(path);
    rbtnQSpy->SetCurrentDir(folder.empty() ? shared.AppDir : folder);
    rbtnQSpy->SetLogPath(LogPathOf(platform::kQuakeSpyLogName, shared.AppDir));
}

void TdlgStart::sbtnCloseClick() {
    TformMain& f = *formMain;
    if (cmbLaunchConfig->ItemIndex() >= 0 && !shared.GameCmd.empty() && !shared.GameDir.empty()) {
        f.SaveDat();
        Report(f.SaveCfgAndBat());
    }
    CloseProgram();
}
