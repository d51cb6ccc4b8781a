// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FolderLocks.h"
#include "support/LockHolder.h"
#include "support/TempDir.h"

#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Whether another program could lock the folder now: a descriptor of its own meets the locks of every
// other descriptor, this program's included.
bool Free(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool free = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (fd >= 0)
        close(fd);
    return free;
}

TEST(FolderLocks, EachFolderIsLockedOnceUntilTheLocksGo) {
    TempDir dir;
    const std::string quake = dir.File("quake"), hexen = dir.File("hexen");
    std::filesystem::create_directories(quake);
    std::filesystem::create_directories(hexen);
    {
        // The same folder under other spellings would otherwise wait for its own lock.
        const platform::FolderLocks locks({quake + "/", hexen, "", dir.File("missing"), quake + "/../quake"},
                                          dir.Dir());
        EXPECT_FALSE(Free(quake));
        EXPECT_FALSE(Free(hexen));
    }
    EXPECT_TRUE(Free(quake));
    EXPECT_TRUE(Free(hexen));
}

// A folder some program holds for good (one whose own folder it is) does not keep the walk waiting.
TEST(FolderLocks, AFolderHeldElsewhereForGoodIsPassedOver) {
    TempDir dir;
    const std::string held = dir.File("held"), free = dir.File("free");
    std::filesystem::create_directories(held);
    std::filesystem::create_directories(free);
    LockHolder other(held);
    const platform::FolderLocks locks({held, free}, dir.Dir());
    EXPECT_FALSE(Free(free));
    other.Kill();
    EXPECT_TRUE(Free(held)) << "the lock given up on is not taken later";
}

// The program holds its own folder for as long as it runs; a lock on a second descriptor of it would only
// wait for that one.
TEST(FolderLocks, TheProgramFolderIsLeftToTheProgramsOwnLock) {
    TempDir dir;
    const std::string game = dir.File("game");
    std::filesystem::create_directories(game);
    const platform::FolderLocks locks({dir.Dir(), game, dir.File(".")}, dir.Dir());
    EXPECT_FALSE(Free(game));
    EXPECT_TRUE(Free(dir.Dir()));
}

} // namespace
