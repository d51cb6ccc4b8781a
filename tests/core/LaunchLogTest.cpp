// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LaunchLog.h"
#include "platform/LogFile.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

using ::testing::ElementsAre;

namespace {

// Checks where the launch log is put and how its file and folders are made. The path cases run
// LaunchLogPath under chosen values of XDG_STATE_HOME and HOME, which belong to the whole process,
// so the test sets HOME back when it is done. The creation test writes a real log below a
// temporary folder and looks at modes and bytes on disk.
void SetOrUnset(const char* name, const char* value) {
    if (value != nullptr)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

TEST(LaunchLog, IsKeptInTheStateFolder) {
    const struct {
        const char* state;
        const char* home;
        std::optional<std::string> path;
    } cases[] = {
        {"/var/state", "/home/ranger", "/var/state/tarvo/launch.log"},
        {"/var/state/", "/home/ranger", "/var/state/tarvo/launch.log"},
        {nullptr, "/home/ranger", "/home/ranger/.local/state/tarvo/launch.log"},
        {"", "/home/ranger", "/home/ranger/.local/state/tarvo/launch.log"},
        {"relative/state", "/home/ranger", "/home/ranger/.local/state/tarvo/launch.log"},
        {nullptr, nullptr, std::nullopt},
        {nullptr, "", std::nullopt},
    };
    // Copied into a string before the loop, because setenv and unsetenv may invalidate the pointer
    // that getenv gave.
    const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.state != nullptr ? c.state : "(unset)") + " " +
                     (c.home != nullptr ? c.home : "(unset)"));
        SetOrUnset("XDG_STATE_HOME", c.state);
        SetOrUnset("HOME", c.home);
        // An unset, empty or relative XDG_STATE_HOME falls back to .local/state below HOME; the
        // folder passed here appears in none of the expected paths.
        EXPECT_EQ(platform::LaunchLogPath(platform::kLaunchLogName, "/games/tarvo/"), c.path);
    }
    unsetenv("XDG_STATE_HOME");
    setenv("HOME", home.c_str(), 1);
}

// The state folder's folders that are missing are made for the user alone; the log holds its lines, and no
// temporary is left beside it.
TEST(LaunchLog, ItsMissingFoldersAreMadeForTheUserAlone) {
    TempDir dir;
    const std::string tarvo = dir.Dir() + "state/tarvo/";
    platform::LogFile log;
    const auto problem = log.Create(tarvo + "launch.log", {"Program: game"});
    ASSERT_FALSE(problem) << problem->reason;
    for (const std::string& folder : {dir.Dir() + "state", tarvo}) {
        struct stat status {};
        ASSERT_EQ(stat(folder.c_str(), &status), 0);
        // The mask 07777 takes in the set-id and sticky bits, so the mode has to be exactly 0700.
        EXPECT_EQ(status.st_mode & 07777, 0700u) << folder;
    }
    // The log object still lives here, so its line must reach the file without waiting for the
    // destructor.
    EXPECT_EQ(ReadBytes(tarvo + "launch.log"), "Program: game\n");
    EXPECT_THAT(EntriesOf(tarvo), ElementsAre("launch.log"));
}

} // namespace
