// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/InstanceLock.h"
#include "support/LockHolder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using Result = platform::InstanceLock::Result;

TEST(InstanceLock, HeldByOneProgramAtATimeAndFreedWhenItDies) {
    TempDir dir;
    const std::string path = dir.File("Tarvo.lock");
    std::unique_ptr<platform::InstanceLock> lock;
    {
        LockHolder other(path);
        EXPECT_EQ(platform::InstanceLock::Take(path, lock), Result::HeldElsewhere);
        EXPECT_EQ(lock, nullptr);
        other.Kill();
        EXPECT_EQ(platform::InstanceLock::Take(path, lock), Result::Taken);
    }
    std::unique_ptr<platform::InstanceLock> second;
    EXPECT_EQ(platform::InstanceLock::Take(path, second), Result::HeldElsewhere) << "this program holds it";
    lock.reset();
    EXPECT_EQ(platform::InstanceLock::Take(path, second), Result::Taken) << "released when dropped";
}

TEST(InstanceLock, AFolderThatCannotHoldTheFileLocksNothing) {
    TempDir dir;
    std::unique_ptr<platform::InstanceLock> lock;
    EXPECT_EQ(platform::InstanceLock::Take(dir.File("missing/Tarvo.lock"), lock), Result::Unavailable);
    EXPECT_EQ(lock, nullptr);
}

} // namespace
