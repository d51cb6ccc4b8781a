// SPDX-License-Identifier: GPL-3.0-or-later
// The lock on a program folder under Windows, the file Tarvo.lock held open: a second start sees it held,
// and the folder holds the file only while a program holds the lock, also when that program dies.
#include "platform/InstanceLock.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {

using Result = platform::InstanceLock::Result;
const std::vector<std::string> kLockFile{"Tarvo.lock"};

// The folder that this test program, started again by a test below, takes the lock on and holds it until
// it is killed.
constexpr const char* kHolderFolder = "TARVO_HOLD_LOCK_IN";

// Another program holding the lock on folder: this test program started again to do so.
HANDLE StartHolder(const std::string& folder) {
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string command =
        std::string("\"") + self + "\" --gtest_filter=WindowsInstanceLock.HoldsTheLockForAnotherTest";
    SetEnvironmentVariableA(kHolderFolder, folder.c_str());
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    const BOOL made = CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                     &startup, &started);
    SetEnvironmentVariableA(kHolderFolder, nullptr);
    if (!made)
        return nullptr;
    CloseHandle(started.hThread);
    return started.hProcess;
}

// Waits until the lock file is in the folder, as the holder has taken the lock; false when it did not come
// within a while. Taking the lock meanwhile would stand in the holder's way.
bool LockFileComes(const TempDir& dir) {
    for (int tries = 0; tries < 500 && EntriesOf(dir.Path()) != kLockFile; ++tries)
        Sleep(20);
    return EntriesOf(dir.Path()) == kLockFile;
}

TEST(WindowsInstanceLock, HoldsTheLockForAnotherTest) {
    const char* folder = std::getenv(kHolderFolder);
    if (folder == nullptr)
        GTEST_SKIP() << "only the holder that another test starts takes the lock";
    std::unique_ptr<platform::InstanceLock> lock;
    if (platform::InstanceLock::Take(folder, lock) == Result::Taken)
        Sleep(INFINITE);
}

// A folder that holds nothing, or the empty lock file that an earlier version left in it.
TEST(WindowsInstanceLock, ASecondStartSeesItHeldAndTheFolderIsLeftWithoutTheFile) {
    for (const bool leftBefore : {false, true}) {
        TempDir dir;
        if (leftBefore)
            WriteBytes(dir.File("Tarvo.lock"), "");
        std::unique_ptr<platform::InstanceLock> lock;
        ASSERT_EQ(platform::InstanceLock::Take(dir.Dir(), lock), Result::Taken);
        EXPECT_EQ(EntriesOf(dir.Path()), kLockFile) << "held";
        std::unique_ptr<platform::InstanceLock> second;
        EXPECT_EQ(platform::InstanceLock::Take(dir.Dir(), second), Result::HeldElsewhere);
        lock.reset();
        EXPECT_TRUE(EntriesOf(dir.Path()).empty()) << "released, with a file left before: " << leftBefore;
        EXPECT_EQ(platform::InstanceLock::Take(dir.Dir(), second), Result::Taken) << "a later start takes it";
    }
}

TEST(WindowsInstanceLock, AProgramThatDiesHoldingItLeavesTheFolderFree) {
    TempDir dir;
    const HANDLE holder = StartHolder(dir.Dir());
    ASSERT_NE(holder, nullptr);
    ASSERT_TRUE(LockFileComes(dir));
    std::unique_ptr<platform::InstanceLock> lock;
    EXPECT_EQ(platform::InstanceLock::Take(dir.Dir(), lock), Result::HeldElsewhere);
    TerminateProcess(holder, 1);
    WaitForSingleObject(holder, INFINITE);
    CloseHandle(holder);
    EXPECT_TRUE(EntriesOf(dir.Path()).empty());
    EXPECT_EQ(platform::InstanceLock::Take(dir.Dir(), lock), Result::Taken);
}

} // namespace
