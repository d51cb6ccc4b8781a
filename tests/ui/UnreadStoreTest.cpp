// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/IoError.h"
#include "platform/ReplacementFile.h"
#include "store/TextFile.h"
#include "support/IoErrorOf.h"
#include "support/LaunchSite.h"
#include "support/LockHolder.h"
#include "support/Program.h"
#include "support/UserInput.h"
#include "windows/ProgramDirectoryLock.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <span>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using ::testing::HasSubstr;

namespace {

// The readable catalogue that these tests start from; a test changes only lines of its own copy.
const std::string kShipped = TARVO_RESOURCES "/Tarvo.ini";

// What stands where a store file belongs but could not be read, a FIFO here, is never saved over.
TEST(UnreadStore, AStoreFileThatCouldNotBeReadIsNeverSavedOver) {
    // One file is broken in each pass and the other is given readable content, so that the
    // start-up complaint concerns the broken one. The 192 zero bytes are the length of one whole
    // record of Tarvo.dat.
    for (const char* name : {"Tarvo.dat", "Tarvo.ini"}) {
        SCOPED_TRACE(name);
        Program program;
        const std::string path = program.dir.File(name);
        if (std::string(name) == "Tarvo.ini")
            WriteBytes(program.dir.File("Tarvo.dat"), std::string(192, '\0'));
        else
            WriteBytes(program.dir.File("Tarvo.ini"), ReadBytes(kShipped));
        // mkfifo fails if the path exists, so nothing may have been written there before. The FIFO
        // must be in place before Start, which is when the store is read.
        ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
        program.Start();
        // Must be fatal, since the next line takes the first element.
        ASSERT_FALSE(program.dialogs.shown.empty());
        EXPECT_THAT(program.dialogs.shown[0].text, HasSubstr("Reading " + path + " failed: it is a FIFO"));
        TformMain& f = *program.formMain;
        // Puts one entry in the list and selects it, so that the saves below have a configuration
        // at index 0 to work on.
        f.cmbConfig->SetItems({"typed after the failed start"});
        f.cmbConfig->SetItemIndex(0);
        // These actions do not all write the same file. All five run in both passes, and the loop
        // sorts them by the path their error names.
        const std::function<void()> saves[] = {[&] { f.SaveDat(); }, [&] { program.dlgStart->SetActive(); },
                                               [&] { f.DelCfgRec(0); }, [&] { f.SaveFileInfo(); },
                                               [&] { f.DelGameInfo(); }};
        int refused = 0;
        for (const auto& save : saves) {
            const std::string refusal = IoErrorOf(save);
            // An action that concerns the other file is passed over here; one that names the
            // broken file must refuse with exactly this message.
            if (refusal.find(path) != std::string::npos) {
                EXPECT_EQ(refusal,
                          "Saving " + path + " failed: the file could not be read, so it is left as it is");
                ++refused;
            }
        }
        // Without the exact count the loop would pass even if no save met the broken file. Of the
        // five actions three are refused for Tarvo.dat and two for Tarvo.ini.
        EXPECT_EQ(refused, std::string(name) == "Tarvo.dat" ? 3 : 2);
        // A save that moved a new file over the path would have left a regular file here.
        EXPECT_EQ(std::filesystem::status(path).type(), std::filesystem::file_type::fifo);
    }
}

// The game list of a catalogue whose selection lines are no numbers was read: the start-up message tells
// of the line, and the next save writes lines 1 and 2 anew and keeps every game block byte for byte.
TEST(UnreadStore, ACatalogueWithBadSelectionLinesIsMendedByTheNextSave) {
    const struct {
        std::size_t line;
        const char* text;
    } cases[] = {{0, "two"}, {1, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Program program;
        const std::string ini = program.dir.File("Tarvo.ini");
        // The result is dereferenced unchecked, so the shipped catalogue has to be readable.
        auto lines = *store::ReadTextFile(kShipped);
        lines[c.line] = c.text;
        store::WriteTextFile(ini, lines);
        program.Start();
        ASSERT_EQ(program.dialogs.shown.size(), 1u);
        EXPECT_THAT(program.dialogs.shown[0].text, HasSubstr(ini + " line " + std::to_string(c.line + 1) +
                                                             " is not a whole number: \"" + c.text + "\""));
        ASSERT_TRUE(user::ShowActive(*program.dlgStart));
        // Choosing a game in the start window is what causes the save. A refused save would have
        // added a second dialog.
        user::ChooseEntry(*program.dlgStart->cmbLaunchGame, 1);
        EXPECT_EQ(program.dialogs.shown.size(), 1u) << "the save went through";
        lines[0] = "1";
        lines[1] = "0";
        EXPECT_EQ(ReadBytes(ini), store::JoinLines(lines));
    }
}

// Two and a half records: the two whole configurations are listed and launch, and the half record's bytes
// stay at the end of the file through every save.
TEST(UnreadStore, ADataFileWithACutShortLastRecordListsAndLaunchesItsWholeRecords) {
    LaunchSite site;
    const std::string dat = site.program.dir.File("Tarvo.dat");
    // 192 * 2 + 96 is 480 bytes: records at 0 and 192, and half a record from 384 on.
    const std::string bytes = ReadBytes(dat).substr(0, 192 * 2 + 96);
    WriteBytes(dat, bytes);
    site.StartShown();
    ASSERT_EQ(site.program.dialogs.shown.size(), 1u);
    EXPECT_EQ(site.program.dialogs.shown[0].kind, "error");
    EXPECT_THAT(site.program.dialogs.shown[0].text,
                HasSubstr(dat + " is damaged: its last 96 bytes are a cut-short record"));
    EXPECT_EQ(site.s->cmbLaunchConfig->Count(), 2);
    EXPECT_EQ(site.f->cmbConfig->Count(), 2);

    // Index 1 is the second whole record, the last one that can be chosen.
    user::ChooseEntry(*site.s->cmbLaunchConfig, 1);
    user::Click(*site.s->rbtnLaunch);
    const FakeGameRecord launched = site.Started();
    EXPECT_THAT(launched.arguments, ::testing::Contains("-quake"));
    EXPECT_THAT(launched.environment, ::testing::Contains("SST_SCREENREFRESH=75"));
    // Still the one message from the start: launching and saving add none.
    EXPECT_EQ(site.program.dialogs.shown.size(), 1u);
    const std::string after = ReadBytes(dat);
    // Fatal, because substr(384) below throws if the file has become shorter than that.
    ASSERT_EQ(after.size(), bytes.size());
    EXPECT_EQ(after.substr(192 * 2), bytes.substr(192 * 2)) << "the half record's bytes are kept";
    // Byte 4 of a record is its mark. The expected first record is bytes 0 to 3 as they were, a
    // zero, and the 187 bytes from 5 on: 4 + 1 + 187 = 192.
    EXPECT_EQ(after.substr(0, 192), bytes.substr(0, 4) + '\0' + bytes.substr(5, 187)) << "only marks moved";
    // 192 + 4 is the mark of the second record, the one launched.
    EXPECT_EQ(after[192 + 4], 1) << "the launched configuration is marked";
}

TEST(UnreadStore, AHugeBadLineGivesAShortMessage) {
    Program program;
    auto lines = *store::ReadTextFile(kShipped);
    // The leading tab shows that control characters are escaped in the message, and the x keeps
    // the line from being a number however many digits are read.
    lines[0] = "\t" + std::string(10'000'000, '7') + "x";
    store::WriteTextFile(program.dir.File("Tarvo.ini"), lines);
    program.Start();
    ASSERT_EQ(program.dialogs.shown.size(), 1u);
    const std::string& text = program.dialogs.shown[0].text;
    // The path varies with the test's folder, so only the rest is limited, to fewer than 120
    // bytes. The quotation is cut after 60 characters of the line: the tab, shown as \t, and 59
    // sevens.
    EXPECT_LT(text.size(), program.dir.File("Tarvo.ini").size() + 120);
    EXPECT_THAT(text, HasSubstr("line 1 is not a whole number: \"\\t" + std::string(59, '7') + "...\""));
}

// The running one here holds the lock but answers no request to come forward, as one busy starting would.
TEST(UnreadStore, ASecondTarvoInTheSameFolderSaysSoAndTouchesNothing) {
    Program program;
    const auto previous = std::filesystem::current_path();
    // LockProgramDirectory is given no path and works on the current directory, so the test has to
    // move there and back.
    std::filesystem::current_path(program.dir.Path());
    std::unique_ptr<platform::InstanceLock> lock;
    {
        // Holds the folder's lock until the end of this block; the call after the block depends on
        // its being released there.
        LockHolder running(program.dir.Path().string());
        // A value is the exit code the program should end with, here 1. No value, as expected
        // after the block, means that it holds the lock and may go on.
        EXPECT_EQ(LockProgramDirectory(lock), 1);
        ASSERT_EQ(program.dialogs.shown.size(), 1u);
        EXPECT_EQ(program.dialogs.shown[0].kind, "information");
        EXPECT_THAT(program.dialogs.shown[0].text,
                    HasSubstr("Tarvo is already running in " + program.dir.Dir()));
        // Fails too if locking leaves a lock file behind.
        EXPECT_TRUE(std::filesystem::is_empty(program.dir.Path())) << "nothing is made in the folder";
    }
    EXPECT_EQ(LockProgramDirectory(lock), std::nullopt) << "the lock went with the program that held it";
    EXPECT_EQ(program.dialogs.shown.size(), 1u);
    std::filesystem::current_path(previous);
}

// A folder that may be entered but not read gives no descriptor to lock. The test drops to nobody in a child
// process, since root reads any folder.
TEST(UnreadStore, AProgramFolderThatCannotBeLockedIsSaidSoAndTouchesNothing) {
    Program program;
    // Mode 0311 leaves entering and writing to the owner and only entering to others; nobody may
    // read.
    std::filesystem::permissions(program.dir.Path(), std::filesystem::perms(0311));
    // Giving up root cannot be undone, so it happens in a copy of the process. The child must
    // leave through _exit: returning would run the remaining tests and the destructors of its copy
    // of program.
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        // The group goes first, because after setuid the process no longer has the right to change
        // it. Without root nothing is dropped, as the mode already keeps the owner from reading.
        if (getuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(3);
        if (chdir(program.dir.Path().c_str()) != 0)
            _exit(4);
        std::unique_ptr<platform::InstanceLock> lock;
        const bool ended = LockProgramDirectory(lock) == 1 && lock == nullptr;
        // The dialogs are recorded in the child's memory, which the parent cannot see, so they are
        // judged here and only the verdict goes back as the exit code.
        const bool said = program.dialogs.shown.size() == 1 && program.dialogs.shown[0].kind == "error" &&
                          program.dialogs.shown[0].text ==
                              "Tarvo cannot lock its program directory " + program.dir.Dir() +
                                  ", so it does not start: a second Tarvo there could overwrite its files.";
        _exit(ended && said ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Comes before the assertions that can end the test, and before is_empty, which has to read
    // the folder.
    std::filesystem::permissions(program.dir.Path(), std::filesystem::perms(0755));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not refused as it should be; 3, 4: the test could not set it up";
    EXPECT_TRUE(std::filesystem::is_empty(program.dir.Path()));
}

// A save killed half-way leaves its new file beside the store; the next Tarvo to hold the folder removes
// it, and nothing else of the folder.
TEST(UnreadStore, NewFilesAKilledSaveLeftGoWhenTheFolderIsLocked) {
    Program program;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(program.dir.Path());
    const std::string left[] = {platform::TemporaryNameFor("Tarvo.ini"),
                                platform::TemporaryNameFor("Tarvo.dat")};
    // Names that look alike but must survive: the store file itself, a plain .tmp beside it, and
    // the temporary name of a file that is no store.
    const std::string kept[] = {"Tarvo.ini", "Tarvo.ini.tmp", platform::TemporaryNameFor("autoexec.cfg")};
    for (const auto& names : {std::span<const std::string>(left), std::span<const std::string>(kept)})
        for (const std::string& name : names)
            WriteBytes(program.dir.File(name), "cut sh");
    std::unique_ptr<platform::InstanceLock> lock;
    {
        LockHolder running(program.dir.Path().string());
        EXPECT_EQ(LockProgramDirectory(lock), 1);
        // While another program holds the lock this file could belong to a save in progress, so
        // the refused call must not clear it away.
        EXPECT_TRUE(std::filesystem::exists(program.dir.File(left[0]))) << "removed under a running Tarvo";
    }
    EXPECT_EQ(LockProgramDirectory(lock), std::nullopt);
    for (const std::string& name : left)
        EXPECT_FALSE(std::filesystem::exists(program.dir.File(name))) << name;
    // Compares the bytes and not just the existence, so a file emptied or rewritten is noticed as
    // well.
    for (const std::string& name : kept)
        EXPECT_EQ(ReadBytes(program.dir.File(name)), "cut sh") << name;
    std::filesystem::current_path(previous);
}

} // namespace
