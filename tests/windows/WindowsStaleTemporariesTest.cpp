// SPDX-License-Identifier: GPL-3.0-or-later
// What a walk removes on Windows of the new files that killed rewrites left beside the files it writes.
#include "platform/LeftTemporaryNames.h"
#include "platform/ReplacementFile.h"
#include "store/RewriteFile.h"
#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <windows.h>

namespace {

// Makes the file or folder at path look as written to last longer ago than a temporary may be in use.
void MakeStale(const std::string& path) {
    const HANDLE file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER then{};
    then.LowPart = now.dwLowDateTime;
    then.HighPart = now.dwHighDateTime;
    then.QuadPart -= std::uint64_t(platform::kStaleTemporaryAge.count() + 60) * 10000000;
    const FILETIME written{then.LowPart, then.HighPart};
    EXPECT_TRUE(SetFileTime(file, nullptr, nullptr, &written)) << path;
    CloseHandle(file);
}

TEST(WindowsStaleTemporaries, AWalkRemovesOnlyOurOldFilesOfTheNamesItWrites) {
    TempDir dir;
    const std::string cfg = dir.File("Tarvo.cfg");
    WriteBytes(cfg, "old\r\n");
    const std::string ours = platform::TemporaryNameFor("Tarvo.cfg");
    WriteBytes(dir.File(ours), "left");
    MakeStale(dir.File(ours));
    WriteBytes(dir.File(platform::TemporaryNameFor("Tarvo.cfg")), "being written");
    for (const std::string& name : {platform::TemporaryNameFor("Tarvo.bat"), std::string("Tarvo.cfg.tmp"),
                                    std::string("Tarvo.bat.tmp")}) {
        WriteBytes(dir.File(name), "someone's");
        MakeStale(dir.File(name));
    }
    const std::string folder = dir.File(platform::TemporaryNameFor("Tarvo.cfg"));
    std::filesystem::create_directory(folder);
    MakeStale(folder);
    // Ours never are; a removal that fails is no failure of the walk.
    const std::string readOnly = dir.File(platform::TemporaryNameFor("Tarvo.cfg"));
    WriteBytes(readOnly, "read-only");
    MakeStale(readOnly);
    ASSERT_TRUE(SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));
    auto expected = EntriesOf(dir.Path());
    std::erase(expected, ours);

    store::FileRewrites().Rewrite(cfg, "new\r\n");

    EXPECT_EQ(ReadBytes(cfg), "new\r\n");
    EXPECT_EQ(EntriesOf(dir.Path()), expected);
    SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_NORMAL);
}

} // namespace
