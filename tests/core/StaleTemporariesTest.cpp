// SPDX-License-Identifier: GPL-3.0-or-later
// The new files that rewrites killed in the middle leave beside a walk's files, and what the next walk
// removes of them.
#include "platform/LeftTemporaryNames.h"
#include "platform/ReplacementFile.h"
#include "store/RewriteFile.h"
#include "support/FolderModesHoldForRoot.h"
#include "support/KilledWrite.h"
#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::chrono::seconds kStale = platform::kStaleTemporaryAge + 60s;

class StaleTemporaries : public ::testing::Test {
protected:
    StaleTemporaries() {
        fs::create_directory(folder);
        WriteBytes(cfg, "old\r\n");
    }
    std::string In(const std::string& name) const { return (folder / name).string(); }
    // A file of name, written to last long ago.
    void Plant(const std::string& name) {
        WriteBytes(In(name), "left");
        MakeOlder(In(name), kStale);
    }

    TempDir dir;
    const fs::path folder = dir.Path() / "id1";
    const std::string cfg = In("Tarvo.cfg");
};

TEST_F(StaleTemporaries, TheNextWalkRemovesAKilledRewritesFileAndNoOneElses) {
    WriteBytes(In(platform::TemporaryNameFor("Tarvo.cfg")), "being written"); // another writer's, now
    for (const std::string& name :
         {platform::TemporaryNameFor("Tarvo.bat"), std::string("Tarvo.cfg.tmp"), std::string("Tarvo.bat.tmp"),
          std::string("Tarvo.cfg.0123456789ABCDEF.tmp"), std::string("Tarvo.cfg.0123456789abcde.tmp"),
          std::string("tarvo.cfg.0123456789abcdef.tmp")})
        Plant(name);
    if (geteuid() == 0) {
        const std::string anothers = platform::TemporaryNameFor("Tarvo.cfg");
        Plant(anothers);
        ASSERT_EQ(chown(In(anothers).c_str(), 4321, 4321), 0);
    }
    WriteBytes(dir.File("victim"), "keep me");
    MakeOlder(dir.File("victim"), kStale);
    const std::string link = platform::TemporaryNameFor("Tarvo.cfg");
    fs::create_symlink(dir.File("victim"), In(link));
    MakeOlder(In(link), kStale);
    const std::string folderOfOurName = platform::TemporaryNameFor("Tarvo.cfg");
    fs::create_directory(In(folderOfOurName));
    MakeOlder(In(folderOfOurName), kStale);
    const auto expected = EntriesOf(folder);
    const std::string killed = RewriteKilledAfter(cfg, "echo \"Done!\"\r\n", 4);
    ASSERT_FALSE(killed.empty());
    MakeOlder(In(killed), kStale);
    EXPECT_EQ(ReadBytes(cfg), "old\r\n") << "the killed rewrite changed the file";

    store::FileRewrites().Rewrite(cfg, "new\r\n");

    EXPECT_EQ(ReadBytes(cfg), "new\r\n");
    EXPECT_EQ(EntriesOf(folder), expected);
    EXPECT_TRUE(fs::is_symlink(In(link)));
    EXPECT_EQ(ReadBytes(dir.File("victim")), "keep me");
}

// One walk lists a folder once, at its first new file there, and looks at each file's temporaries at its
// first rewrite: what is left there later waits for the next walk.
TEST_F(StaleTemporaries, EachFilesGoAtItsFirstRewriteOfAWalk) {
    const std::string bat = In("Tarvo.bat");
    WriteBytes(bat, "old\r\n");
    const std::string cfgLeft = platform::TemporaryNameFor("Tarvo.cfg");
    const std::string batLeft = platform::TemporaryNameFor("Tarvo.bat");
    Plant(cfgLeft);
    Plant(batLeft);

    store::FileRewrites walk;
    EXPECT_FALSE(walk.RewriteIfChanged(cfg, "old\r\n")) << "an unchanged file is written";
    EXPECT_TRUE(fs::exists(In(cfgLeft))) << "a walk that writes no file there removed its temporary";
    walk.Rewrite(cfg, "new\r\n");
    EXPECT_FALSE(fs::exists(In(cfgLeft)));
    EXPECT_TRUE(fs::exists(In(batLeft))) << "the temporary of a file not yet written went";
    const std::string laterCfg = platform::TemporaryNameFor("Tarvo.cfg");
    const std::string laterBat = platform::TemporaryNameFor("Tarvo.bat");
    Plant(laterCfg);
    Plant(laterBat);
    walk.Update(bat, [](const auto&) { return std::string("new\r\n"); });
    walk.Rewrite(cfg, "newer\r\n");
    EXPECT_THAT(EntriesOf(folder), UnorderedElementsAre("Tarvo.bat", "Tarvo.cfg", laterBat, laterCfg));

    store::FileRewrites next;
    next.Rewrite(bat, "newer\r\n");
    next.Rewrite(cfg, "newest\r\n");
    EXPECT_THAT(EntriesOf(folder), ElementsAre("Tarvo.bat", "Tarvo.cfg"));
}

// Not removing a temporary is no failure of the walk. A file written anew at every launch is not flushed,
// which would need the folder read as well.
TEST_F(StaleTemporaries, AFolderThatCannotBeListedKeepsThemAndIsWrittenAll) {
    const FolderModesHoldForRoot modesHold;
    const std::string left = platform::TemporaryNameFor("Tarvo.cfg");
    Plant(left);
    fs::permissions(folder, fs::perms::owner_write | fs::perms::owner_exec);
    if (CanList(folder.string())) {
        fs::permissions(folder, fs::perms::owner_all);
        GTEST_SKIP() << "this process lists a folder that only allows entering and writing";
    }
    EXPECT_NO_THROW(store::FileRewrites().RewriteIfChanged(cfg, "new\r\n"));
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(ReadBytes(cfg), "new\r\n");
    EXPECT_THAT(EntriesOf(folder), ElementsAre("Tarvo.cfg", left));
}

} // namespace
