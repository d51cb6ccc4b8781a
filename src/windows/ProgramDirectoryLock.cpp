// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/ProgramDirectoryLock.h"

#include "platform/CurrentDirectory.h"
#include "platform/LeftTemporaries.h"
#include "platform/Paths.h"
#include "toolkit/Application.h"
#include "windows/Start.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

using Asked = tk::ForwardRequests::Asked;

// How long a later start waits for the running one, to listen and to answer in all, and how often it asks.
constexpr auto kAskFor = std::chrono::seconds(5);
constexpr auto kAskAgainAfter = std::chrono::milliseconds(50);

// The status to end with once the Tarvo holding appDir answered, or no longer may be waited for; nothing
// while it does not listen yet and the time is not up, as it is still starting.
std::optional<int> AskHolder(const std::string& appDir, std::chrono::steady_clock::time_point until) {
    const std::string running = "Tarvo is already running in " + appDir;
    const Asked asked = tk::ForwardRequests::AskRunning(appDir, until);
    if (asked == Asked::InFront) {
        std::fputs(("tarvo: " + running + ": its window is brought to the front\n").c_str(), stderr);
        return 0;
    }
    if (asked == Asked::NoListener && std::chrono::steady_clock::now() < until)
        return std::nullopt;
    tk::Application::Instance().ShowInformation(running +
                                                "\rSwitch to that window, or close it before starting "
                                                "Tarvo again.");
    return 1;
}

} // namespace

// A Tarvo that holds the folder but is still starting is asked again until it listens; should it end or
// die meanwhile, the folder is free and this run takes it.
std::optional<int> LockProgramDirectory(std::unique_ptr<platform::InstanceLock>& lock) {
    const auto directory = platform::CurrentDirectory();
    if (!directory)
        return std::nullopt;
    const std::string appDir = platform::WithTrailingSeparator(*directory);
    const auto until = std::chrono::steady_clock::now() + kAskFor;
    for (;;) {
        const auto taken = platform::InstanceLock::Take(appDir, lock);
        if (taken == platform::InstanceLock::Result::Taken) {
            platform::RemoveLeftTemporaries(appDir, {"Tarvo.dat", "Tarvo.ini", "Tarvo.hlp"});
            return std::nullopt;
        }
        if (taken == platform::InstanceLock::Result::Unavailable) {
            tk::Application::Instance().ShowErrorMessage("Tarvo cannot lock its program directory " + appDir +
                                                         ", so it does not start: a second Tarvo there could "
                                                         "overwrite its files.");
            return 1;
        }
        if (const auto status = AskHolder(appDir, until))
            return status;
        std::this_thread::sleep_for(kAskAgainAfter);
    }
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
