// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/ProgramDirectoryLock.h"

#include "platform/CurrentDirectory.h"
#include "platform/LeftTemporaries.h"
#include "platform/Paths.h"
#include "toolkit/Application.h"
#include "windows/Start.h"

#include <iostream>

namespace {

// Asks the running Tarvo first, and shows the message box only when nothing answers. Both ways
// yield a status, so a directory held elsewhere always ends this run.
std::optional<int> EndBesideRunning(const std::string& appDir) {
    const std::string running = "Tarvo is already running in " + appDir;
    if (tk::ForwardRequests::AskRunning(appDir)) {
        std::cerr << "tarvo: " << running << ": its window is brought to the front\n";
        return 0;
    }
    tk::Application::Instance().ShowInformation(running +
                                                "\rSwitch to that window, or close it before starting "
                                                "Tarvo again.");
    return 1;
}

} // namespace

std::optional<int> LockProgramDirectory(std::unique_ptr<platform::InstanceLock>& lock) {
    const auto directory = platform::CurrentDirectory();
    // Nothing is locked here and lock stays as passed in; the start proceeds, and FormCreate
    // reports the directory when it fails to read it too.
    if (!directory)
        return std::nullopt;
    const std::string appDir = platform::WithTrailingSeparator(*directory);
    switch (platform::InstanceLock::Take(appDir, lock)) {
    case platform::InstanceLock::Result::Taken:
        // Only the holder of the lock may remove these: before it is taken, such a file could
        // belong to a save that another Tarvo is still writing.
        platform::RemoveLeftTemporaries(appDir, {"Tarvo.dat", "Tarvo.ini", "Tarvo.hlp"});
        return std::nullopt;
    case platform::InstanceLock::Result::HeldElsewhere:
        return EndBesideRunning(appDir);
    case platform::InstanceLock::Result::Unavailable:
        break;
    }
    tk::Application::Instance().ShowErrorMessage("Tarvo cannot lock its program directory " + appDir +
                                                 ", so it does not start: a second Tarvo there could "
                                                 "overwrite its files.");
    return 1;
}

std::unique_ptr<tk::ForwardRequests> AnswerLaterStarts(TdlgStart& dlgStart) {
    // AppDir is still empty when FormCreate could not read the current directory. The caller then
    // gets null, and later starts go unanswered.
    if (dlgStart.shared.AppDir.empty())
        return nullptr;
    // The handler keeps a reference to dlgStart, so the returned object must be destroyed before
    // that window.
    return std::make_unique<tk::ForwardRequests>(dlgStart.shared.AppDir,
                                                 [&dlgStart] { dlgStart.ComeForward(); });
}
