// SPDX-License-Identifier: GPL-3.0-or-later
// A later start in the program folder reaches the running program through the listener of the folder:
// the running one is this test, the later start a process of its own (ask_running.exe).
#include "toolkit/ForwardRequests.h"
#include "support/ScriptedDialogs.h"
#include "support/win32/MessagePump.h"
#include "toolkit/win32/Native.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

constexpr DWORD kWaitMs = 30000;
constexpr const char* kFolder = "C:\\Spiele\\Caf\xe9\\";

// An argument in quotes, as a program's start-up splits it: the backslashes before the closing quote
// doubled, so that they stay backslashes.
std::wstring Quoted(const std::string& argument) {
    std::wstring quoted = tk::ToWide(argument);
    const std::size_t text = quoted.find_last_not_of(L'\\') + 1;
    quoted.append(quoted.size() - text, L'\\');
    return L"\"" + quoted + L"\"";
}

// The exit status of the question for folder asked from another process, while this program's loop runs
// meanwhile, as the running Tarvo's does; -1 when it did not end in time.
int AskFromAnotherProcess(const std::string& folder) {
    std::wstring command = Quoted(TARVO_ASK_RUNNING) + L" " + Quoted(folder);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started))
        return -1;
    CloseHandle(started.hThread);
    const DWORD begun = GetTickCount();
    while (MsgWaitForMultipleObjects(1, &started.hProcess, FALSE, kWaitMs, QS_ALLINPUT) != WAIT_OBJECT_0 &&
           GetTickCount() - begun < kWaitMs)
        user::win32::Deliver();
    DWORD status = DWORD(-1);
    if (WaitForSingleObject(started.hProcess, 0) != WAIT_OBJECT_0)
        TerminateProcess(started.hProcess, 1);
    else
        GetExitCodeProcess(started.hProcess, &status);
    CloseHandle(started.hProcess);
    return int(status);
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
        EXPECT_TRUE(tk::ForwardRequests::AskRunning(kFolder));
    }
    EXPECT_FALSE(tk::ForwardRequests::AskRunning(kFolder));
    EXPECT_EQ(AskFromAnotherProcess(kFolder), 1);
}

TEST(ForwardRequests, TheRequestRunsInsideTheHandlerGuard) {
    ScriptedDialogs dialogs;
    const tk::ForwardRequests listener(kFolder, [] { throw std::runtime_error("the window is gone"); });
    EXPECT_EQ(AskFromAnotherProcess(kFolder), 0) << "the later start is answered all the same";
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0], (ScriptedDialogs::Shown{"error", "Tarvo", "the window is gone"}));
}

} // namespace
