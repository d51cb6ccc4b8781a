// SPDX-License-Identifier: GPL-3.0-or-later
// A script or a batch file is written only when its lines differ from what it holds; a file that could
// not be replaced is still an error, whatever it holds.
#include "platform/IoError.h"
#include "store/TextFile.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using ::testing::HasSubstr;

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kLines{"echo \"Tarvo setting variables...\"", "r_shadows 1", "echo \"Done!\""};

ino_t InodeOf(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

TEST(GeneratedFile, IsWrittenOnlyWhenItsBytesDiffer) {
    const struct {
        const char* what;
        std::optional<std::string> before;
        bool written;
    } cases[] = {
        {"missing", std::nullopt, true},
        {"holding the lines", store::JoinLines(kLines), false},
        {"holding other lines", store::JoinLines({"echo \"Tarvo setting variables...\"", "echo \"Done!\""}),
         true},
        {"holding the lines with other line ends",
         "echo \"Tarvo setting variables...\"\nr_shadows 1\n"
         "echo \"Done!\"\n",
         true},
        {"holding the lines and more", store::JoinLines(kLines) + "\r\n", true},
        {"empty", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string script = dir.File("Tarvo.cfg");
        if (c.before)
            WriteBytes(script, *c.before);
        const ino_t before = InodeOf(script);
        EXPECT_EQ(store::WriteTextFileIfChanged(script, kLines), c.written);
        EXPECT_EQ(ReadBytes(script), store::JoinLines(kLines));
        EXPECT_EQ(InodeOf(script) != before, c.written) << "a write puts a new file in the old one's place";
    }
}

TEST(GeneratedFile, ALinkToAFileHoldingTheLinesStaysAsItIs) {
    TempDir dir;
    const std::string target = dir.File("shared.cfg");
    const std::string script = dir.File("Tarvo.cfg");
    WriteBytes(target, store::JoinLines(kLines));
    fs::create_symlink(target, script);
    EXPECT_FALSE(store::WriteTextFileIfChanged(script, kLines));
    EXPECT_TRUE(fs::is_symlink(script));
    EXPECT_TRUE(store::WriteTextFileIfChanged(script, {"other"}));
    EXPECT_TRUE(fs::is_symlink(script)) << "a link is replaced at its target";
    EXPECT_EQ(ReadBytes(target), "other\r\n");
}

// The comparison reads only what a replacement may replace: through another user's link in a folder
// others may write, a file holding the lines already is no reason to leave the link be.
TEST(GeneratedFile, AnotherUsersLinkInASharedFolderIsAnErrorEvenWhenItsTargetHoldsTheLines) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only a privileged process may give a link to another user";
    TempDir dir;
    const std::string target = dir.File("shared.cfg");
    const std::string shared = dir.File("game");
    const std::string script = shared + "/Tarvo.cfg";
    WriteBytes(target, store::JoinLines(kLines));
    fs::create_directory(shared);
    ASSERT_EQ(chmod(shared.c_str(), 0777), 0);
    fs::create_symlink(target, script);
    ASSERT_EQ(lchown(script.c_str(), 65534, 65534), 0);
    try {
        store::WriteTextFileIfChanged(script, kLines);
        ADD_FAILURE() << "no error for " << script;
    } catch (const platform::IoError& error) {
        EXPECT_THAT(error.what(),
                    HasSubstr("Writing " + script + " failed: it is another user's symbolic link"));
    }
    EXPECT_TRUE(fs::is_symlink(script));
    EXPECT_EQ(ReadBytes(target), store::JoinLines(kLines));
}

// The refusals hold for root too: they go by the mode and the kind of file, not by the process's rights.
TEST(GeneratedFile, WhatCannotBeReplacedIsAnErrorEvenWhenItHoldsTheLines) {
    TempDir dir;
    const std::string readOnly = dir.File("Tarvo.cfg");
    WriteBytes(readOnly, store::JoinLines(kLines));
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read);
    const std::string folder = dir.File("Tarvo.bat");
    fs::create_directory(folder);
    const std::pair<std::string, std::string> cases[] = {
        {readOnly, "read-only"},
        {folder, "not a regular file"},
    };
    for (const auto& [path, reason] : cases) {
        try {
            store::WriteTextFileIfChanged(path, kLines);
            ADD_FAILURE() << "no error for " << path;
        } catch (const platform::IoError& error) {
            EXPECT_THAT(error.what(), HasSubstr("Writing " + path + " failed: "));
            EXPECT_THAT(error.what(), HasSubstr(reason));
        }
    }
    EXPECT_EQ(ReadBytes(readOnly), store::JoinLines(kLines));
    EXPECT_TRUE(fs::is_directory(folder));
}

} // namespace
