// SPDX-License-Identifier: GPL-3.0-or-later
// A first start killed in the middle of a seed, links at a seed's name, and the new files a killed save
// leaves behind.
#include "platform/LeftTemporaries.h"
#include "platform/ReplacementFile.h"
#include "store/RewriteFile.h"
#include "support/KilledWrite.h"
#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using ::testing::ElementsAre;

namespace {

namespace fs = std::filesystem;

const std::string kSeed(480 * 2, 'd');

// A first start killed by the system after its writer handed over some bytes: the child process dies in
// the middle of the write, as a crash or a power cut would end it.
void PlaceAndDieAfter(const std::string& path, std::size_t bytes) {
    const pid_t child = fork();
    if (child == 0) {
        store::PlaceNewFile(path, kSeed, DyingAfter(bytes));
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the first start was not killed";
}

TEST(KilledSeed, AFirstStartKilledDuringItsWriteLeavesNoFileAndTheNextPlacesAWholeOne) {
    TempDir dir;
    const std::string path = dir.File("Tarvo.dat");
    PlaceAndDieAfter(path, 480);
    EXPECT_FALSE(fs::exists(fs::symlink_status(path))) << "a half file stands in the data file's place";
    const auto left = EntriesOf(dir.Path());
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(platform::IsTemporaryNameFor(left[0], "Tarvo.dat")) << left[0];
    EXPECT_EQ(fs::file_size(dir.Path() / left[0]), 480u);

    EXPECT_TRUE(store::PlaceNewFile(path, kSeed));
    EXPECT_EQ(ReadBytes(path), kSeed);
    platform::RemoveLeftTemporaries(dir.Dir(), {"Tarvo.dat", "Tarvo.ini"});
    EXPECT_THAT(EntriesOf(dir.Path()), ElementsAre("Tarvo.dat"));
}

// A link at the name is never looked through, whether it points at a file or nowhere.
TEST(KilledSeed, ALinkAtTheNameStaysAndSoDoesItsTarget) {
    TempDir dir;
    WriteBytes(dir.File("target"), "mine");
    for (const char* to : {"target", "nowhere"}) {
        SCOPED_TRACE(to);
        const fs::path link = dir.Path() / "Tarvo.ini";
        fs::create_symlink(dir.Path() / to, link);
        EXPECT_FALSE(store::PlaceNewFile(link.string(), kSeed));
        EXPECT_EQ(fs::read_symlink(link), dir.Path() / to);
        EXPECT_EQ(ReadBytes(dir.File("target")), "mine");
        EXPECT_EQ(EntriesOf(dir.Path()), (std::vector<std::string>{"Tarvo.ini", "target"}));
        fs::remove(link);
    }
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
    fs::create_symlink(dir.File(left), dir.File(platform::TemporaryNameFor("Tarvo.ini")));
    fs::create_directory(dir.File(platform::TemporaryNameFor("Tarvo.ini")));
    const auto before = EntriesOf(dir.Path());

    platform::RemoveLeftTemporaries(dir.Dir(), {"Tarvo.ini", "Tarvo.dat"});
    auto expected = before;
    std::erase_if(expected, [&](const std::string& name) {
        return name == left || platform::IsTemporaryNameFor(name, "Tarvo.dat");
    });
    EXPECT_EQ(EntriesOf(dir.Path()), expected);
}

} // namespace
