// SPDX-License-Identifier: GPL-3.0-or-later
// A later start in the program folder reaches the running program through the listener of the folder:
// the running one is this test, the later start a process of its own (ask_running.exe, or tarvo.exe itself).
#include "toolkit/ForwardRequests.h"
#include "platform/InstanceLock.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/win32/MessagePump.h"
#include "toolkit/win32/Native.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

constexpr DWORD kWaitMs = 30000;
constexpr const char* kFolder = "C:\\Spiele\\Caf\xe9\\";

std::chrono::steady_clock::time_point InAWhile() {
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
}

// An argument in quotes, as a program's start-up splits it: the backslashes before the closing quote
// doubled, so that they stay backslashes.
std::wstring Quoted(const std::string& argument) {
    std::wstring quoted = tk::ToWide(argument);
    const std::size_t text = quoted.find_last_not_of(L'\\') + 1;
    quoted.append(quoted.size() - text, L'\\');
    return L"\"" + quoted + L"\"";
}

// A program of its own started from command, in folder when one is given; nothing when it could not start.
HANDLE Started(std::wstring command, const std::string& folder = {}) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    const std::wstring workingFolder = tk::ToWide(folder);
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : workingFolder.c_str(), &startup, &started))
        return nullptr;
    CloseHandle(started.hThread);
    return started.hProcess;
}

// Runs this program's loop, as the running Tarvo's runs, until process ended or waitMs passed.
void RunLoopWhile(HANDLE process, DWORD waitMs) {
    const DWORD begun = GetTickCount();
    while (MsgWaitForMultipleObjects(1, &process, FALSE, waitMs, QS_ALLINPUT) != WAIT_OBJECT_0 &&
           GetTickCount() - begun < waitMs)
        user::win32::Deliver();
}

// The exit status of process, this program's loop running meanwhile; -1 when it did not end in time, as
// one that shows a message box with no one to answer it does not, and it is ended.
int StatusOf(HANDLE process) {
    if (process == nullptr)
        return -1;
    RunLoopWhile(process, kWaitMs);
    DWORD status = DWORD(-1);
    if (WaitForSingleObject(process, 0) != WAIT_OBJECT_0)
        TerminateProcess(process, 1);
    else
        GetExitCodeProcess(process, &status);
    CloseHandle(process);
    return int(status);
}

// The exit status of the question for folder asked from another process.
int AskFromAnotherProcess(const std::string& folder) {
    return StatusOf(Started(Quoted(TARVO_ASK_RUNNING) + L" " + Quoted(folder)));
}

TEST(ForwardRequests, TheRunningProgramAnswersALaterStartInItsFolderOnly) {
    int requests = 0;
    const tk::ForwardRequests listener(kFolder, [&] { ++requests; });
    EXPECT_EQ(AskFromAnotherProcess(kFolder), 0);
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(AskFromAnotherProcess("C:\\Spiele\\caf\xe9\\"), 0)
        << "Windows names a folder alike in any case";
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(AskFromAnotherProcess("C:\\Spiele\\Other\\"), 1);
    EXPECT_EQ(requests, 2) << "a start in another folder is not answered";
}

TEST(ForwardRequests, NoOneAnswersOnceTheListenerIsGone) {
    {
        const tk::ForwardRequests listener(kFolder, [] {});
        EXPECT_EQ(tk::ForwardRequests::AskRunning(kFolder, InAWhile()), tk::ForwardRequests::Asked::InFront);
    }
    EXPECT_EQ(tk::ForwardRequests::AskRunning(kFolder, InAWhile()), tk::ForwardRequests::Asked::NoListener);
    EXPECT_EQ(AskFromAnotherProcess(kFolder), 1);
}

TEST(ForwardRequests, TheRequestRunsInsideTheHandlerGuard) {
    ScriptedDialogs dialogs;
    const tk::ForwardRequests listener(kFolder, [] { throw std::runtime_error("the window is gone"); });
    EXPECT_EQ(AskFromAnotherProcess(kFolder), 0) << "the later start is answered all the same";
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0], (ScriptedDialogs::Shown{"error", "Tarvo", "the window is gone"}));
}

// The Tarvo holding a program folder is still starting when a second tarvo.exe starts there: the second
// waits until the first listens, and ends once it came to the front.
TEST(ForwardRequests, ALaterStartWaitsForTheHolderOfItsFolderToListen) {
    const TempDir folder;
    std::unique_ptr<platform::InstanceLock> lock;
    ASSERT_EQ(platform::InstanceLock::Take(folder.Dir(), lock), platform::InstanceLock::Result::Taken);
    const HANDLE second = Started(Quoted(TARVO_LAUNCHER), folder.Dir());
    ASSERT_NE(second, nullptr);
    RunLoopWhile(second, 1000);
    int requests = 0;
    const tk::ForwardRequests listener(folder.Dir(), [&] { ++requests; });

    EXPECT_EQ(StatusOf(second), 0);
    EXPECT_EQ(requests, 1);
}

} // namespace
