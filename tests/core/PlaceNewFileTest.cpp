// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LeftTemporaries.h"
#include "platform/ReplacementFile.h"
#include "store/IoError.h"
#include "store/ReplaceFile.h"
#include "support/TempDir.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

namespace fs = std::filesystem;

const std::string kSeed(480 * 2, 'd');

std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A first start killed by the system after its writer handed over some bytes: the child process dies in
// the middle of the write, as a crash or a power cut would end it.
void PlaceAndDieAfter(const std::string& path, std::size_t bytes) {
    const pid_t child = fork();
    if (child == 0) {
        store::PlaceNewFile(path, kSeed, [bytes](std::ostream& out, const std::string& all) {
            out.write(all.data(), std::streamsize(bytes));
            out.flush();
            raise(SIGKILL);
            return true;
        });
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the first start was not killed";
}

TEST(PlaceNewFile, AFirstStartKilledDuringItsWriteLeavesNoFileAndTheNextPlacesAWholeOne) {
    TempDir dir;
    const std::string path = dir.File("Tarvo.dat");
    PlaceAndDieAfter(path, 480);
    EXPECT_FALSE(fs::exists(fs::symlink_status(path))) << "a half file stands in the data file's place";
    const auto left = Entries(dir.Path());
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(platform::IsTemporaryNameFor(left[0], "Tarvo.dat")) << left[0];
    EXPECT_EQ(fs::file_size(dir.Path() / left[0]), 480u);

    EXPECT_TRUE(store::PlaceNewFile(path, kSeed));
    EXPECT_EQ(ReadBytes(path), kSeed);
    platform::RemoveLeftTemporaries(dir.Dir(), {"Tarvo.dat", "Tarvo.ini"});
    EXPECT_THAT(Entries(dir.Path()), ElementsAre("Tarvo.dat"));
}

// What already stands at the name stays as it is, whatever it is, and no temporary file is left.
struct Standing {
    const char* name;
    std::function<void(const fs::path&)> make;
};

const Standing kStanding[] = {
    {"File", [](const fs::path& at) { WriteBytes(at.string(), "mine"); }},
    {"DanglingLink", [](const fs::path& at) { fs::create_symlink(at.parent_path() / "nowhere", at); }},
    {"LinkToAFile",
     [](const fs::path& at) {
         WriteBytes((at.parent_path() / "target").string(), "mine");
         fs::create_symlink(at.parent_path() / "target", at);
     }},
    {"Folder", [](const fs::path& at) { fs::create_directory(at); }},
};

class PlaceNewFileBeside : public ::testing::TestWithParam<Standing> {};

TEST_P(PlaceNewFileBeside, WhatStandsAtTheNameBeforeTheWriteStays) {
    TempDir dir;
    const fs::path path = dir.Path() / "Tarvo.ini";
    GetParam().make(path);
    const auto before = Entries(dir.Path());
    EXPECT_FALSE(store::PlaceNewFile(path.string(), kSeed));
    EXPECT_EQ(Entries(dir.Path()), before);
    if (fs::is_regular_file(path)) {
        EXPECT_EQ(ReadBytes(path.string()), "mine");
    }
}

TEST_P(PlaceNewFileBeside, WhatTakesTheNameDuringTheWriteStays) {
    TempDir dir;
    const fs::path path = dir.Path() / "Tarvo.ini";
    EXPECT_FALSE(store::PlaceNewFile(path.string(), kSeed, [&](std::ostream& out, const std::string& all) {
        GetParam().make(path);
        return bool(out.write(all.data(), std::streamsize(all.size())));
    }));
    fs::remove(path);
    fs::remove(dir.Path() / "target");
    EXPECT_THAT(Entries(dir.Path()), IsEmpty()) << "no temporary file is left";
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaceNewFileBeside, ::testing::ValuesIn(kStanding),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlaceNewFile, AFailedWriteLeavesNothingAndNamesTheFile) {
    TempDir dir;
    const std::string path = dir.File("Tarvo.hlp");
    try {
        store::PlaceNewFile(path, kSeed, [](std::ostream& out, const std::string& all) {
            out.write(all.data(), 10);
            return false;
        });
        ADD_FAILURE() << "no error";
    } catch (const IoError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr(path));
    }
    EXPECT_THAT(Entries(dir.Path()), IsEmpty());
}

// Only the left new files of the named files go: not a file of the user's that looks alike, nor a link.
TEST(LeftTemporaries, OnlyNewFilesOfTheNamedFilesAreRemoved) {
    TempDir dir;
    const std::string left = platform::TemporaryNameFor("Tarvo.ini");
    for (const std::string& name :
         {left, platform::TemporaryNameFor("Tarvo.dat"), std::string("Tarvo.ini.tmp"),
          platform::TemporaryNameFor("notes.txt"), std::string("Tarvo.ini.0123456789ABCDEF.tmp"),
          std::string("Tarvo.ini.0123456789abcde.tmp")})
        WriteBytes(dir.File(name), "x");
    const std::string linked = platform::TemporaryNameFor("Tarvo.ini");
    fs::create_symlink(dir.File(left), dir.File(linked));
    fs::create_directory(dir.File(platform::TemporaryNameFor("Tarvo.ini")));
    const auto before = Entries(dir.Path());

    platform::RemoveLeftTemporaries(dir.Dir(), {"Tarvo.ini", "Tarvo.dat"});
    auto expected = before;
    std::erase_if(expected, [&](const std::string& name) {
        return name == left || platform::IsTemporaryNameFor(name, "Tarvo.dat");
    });
    EXPECT_EQ(Entries(dir.Path()), expected);
}

} // namespace
