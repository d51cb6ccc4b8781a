// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/InstanceLock.h"
#include "support/LockHolder.h"
#include "support/TempDir.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using Result = platform::InstanceLock::Result;
namespace fs = std::filesystem;

// What may stand in a program folder, or be done to it, without taking the guard away.
struct FolderCase {
    // Also becomes part of the test's name through the generator below, so it must be unique and
    // made of letters, digits and underscores only.
    const char* name;
    std::function<void(const fs::path&)> prepare;
};

// An empty folder is the plain case. Code that opened Tarvo.lock in the next three would follow a
// link, could block on a FIFO or would meet a folder, and in the last one it could not create the
// file.
const FolderCase kFolderCases[] = {
    {"Empty", [](const fs::path&) {}},
    {"LockFileLinkedAway",
     [](const fs::path& dir) { fs::create_symlink(dir / "elsewhere", dir / "Tarvo.lock"); }},
    {"LockFileAFifo", [](const fs::path& dir) { ASSERT_EQ(mkfifo((dir / "Tarvo.lock").c_str(), 0644), 0); }},
    {"LockFileAFolder", [](const fs::path& dir) { fs::create_directory(dir / "Tarvo.lock"); }},
    {"ReadOnlyFolder", [](const fs::path& dir) { fs::permissions(dir, fs::perms(0555)); }},
};

class InstanceLockIn : public ::testing::TestWithParam<FolderCase> {};

TEST_P(InstanceLockIn, OneProgramAtATimeAndFreedWhenItDies) {
    TempDir temp;
    const fs::path dir = temp.Path() / "tarvo";
    fs::create_directory(dir);
    GetParam().prepare(dir);
    // Taken after prepare, so that the comparison at the end sees only what locking itself did to
    // the folder.
    const auto before = EntriesOf(dir);
    std::unique_ptr<platform::InstanceLock> lock;
    {
        LockHolder first(dir.string());
        EXPECT_EQ(platform::InstanceLock::Take(dir.string(), lock), Result::HeldElsewhere);
        EXPECT_EQ(lock, nullptr);
        first.Kill();
        // The lock goes into a variable declared outside this block, so this program still holds
        // the folder when the next attempt is made.
        EXPECT_EQ(platform::InstanceLock::Take(dir.string(), lock), Result::Taken) << "a killed first one";
    }
    std::unique_ptr<platform::InstanceLock> second;
    // A second attempt within the same process is refused as well, so the lock belongs to its
    // object and not to the process as a whole.
    EXPECT_EQ(platform::InstanceLock::Take(dir.string(), second), Result::HeldElsewhere)
        << "this program holds it";
    lock.reset();
    EXPECT_EQ(platform::InstanceLock::Take(dir.string(), second), Result::Taken) << "released when dropped";
    EXPECT_EQ(EntriesOf(dir), before) << "nothing in the folder is made or changed";
    // Gives back the write permission that ReadOnlyFolder took away, before temp goes at the end
    // of the test.
    fs::permissions(dir, fs::perms(0755));
}

INSTANTIATE_TEST_SUITE_P(Folders, InstanceLockIn, ::testing::ValuesIn(kFolderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InstanceLock, AMissingFolderCannotBeLocked) {
    TempDir dir;
    std::unique_ptr<platform::InstanceLock> lock;
    // A folder that cannot be locked at all is told apart from one that another holder has locked.
    EXPECT_EQ(platform::InstanceLock::Take(dir.File("missing"), lock), Result::Unavailable);
    EXPECT_EQ(lock, nullptr);
}

} // namespace
