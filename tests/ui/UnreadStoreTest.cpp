// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ReplacementFile.h"
#include "store/IoError.h"
#include "store/TextFile.h"
#include "support/LockHolder.h"
#include "support/Program.h"
#include "windows/ProgramDirectoryLock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <span>
#include <sys/wait.h>
#include <unistd.h>

using ::testing::HasSubstr;

namespace {

const std::string kShipped = TARVO_RESOURCES "/Tarvo.ini";

// Runs a save the way a handler would and gives the message the user sees, or "" when it went through.
template <class Save> std::string Refusal(Save save) {
    try {
        save();
    } catch (const IoError& error) {
        return error.what();
    }
    return "";
}

TEST(UnreadStore, ADamagedDataFileIsNeverSavedOver) {
    Program program;
    const std::string dat = program.dir.File("Tarvo.dat");
    WriteBytes(dat, std::string(192 * 2 + 100, '\x01'));
    program.Start();
    ASSERT_EQ(program.dialogs.shown.size(), 1u);
    EXPECT_THAT(program.dialogs.shown[0].text, HasSubstr(dat));
    TformMain& f = *program.formMain;
    f.cmbConfig->SetItems({"typed after the failed start"});
    f.cmbConfig->SetItemIndex(0);
    const std::function<void()> saves[] = {[&] { f.SaveDat(); }, [&] { program.dlgStart->SetActive(); },
                                           [&] { f.DelCfgRec(0); }};
    for (const auto& save : saves)
        EXPECT_EQ(Refusal(save),
                  "Saving " + dat + " failed: the file could not be read, so it is left as it is");
    EXPECT_EQ(ReadBytes(dat), std::string(192 * 2 + 100, '\x01'));
}

TEST(UnreadStore, ACatalogueWithABadSelectionLineIsKeptUntilItLoadsWell) {
    Program program;
    const std::string ini = program.dir.File("Tarvo.ini");
    auto lines = *store::ReadTextFile(kShipped);
    lines[0] = "two";
    store::WriteTextFile(ini, lines);
    const std::string before = ReadBytes(ini);
    program.Start();
    ASSERT_EQ(program.dialogs.shown.size(), 1u);
    TformMain& f = *program.formMain;
    for (const auto& save : {&TformMain::SaveFileInfo, &TformMain::DelGameInfo})
        EXPECT_THAT(Refusal([&] { (f.*save)(); }),
                    HasSubstr(ini + " failed: the file could not be read, so it is "
                                    "left as it is"));
    EXPECT_EQ(ReadBytes(ini), before);

    lines[0] = "0";
    store::WriteTextFile(ini, lines);
    f.cmbGame->SetItemIndex(1);
    f.LoadGameInfo();
    EXPECT_EQ(Refusal([&] { f.SaveFileInfo(); }), "");
    EXPECT_EQ(store::ReadTextFile(ini)->at(0), "1");
}

TEST(UnreadStore, AHugeBadLineGivesAShortMessage) {
    Program program;
    auto lines = *store::ReadTextFile(kShipped);
    lines[0] = "\t" + std::string(10'000'000, '7') + "x";
    store::WriteTextFile(program.dir.File("Tarvo.ini"), lines);
    program.Start();
    ASSERT_EQ(program.dialogs.shown.size(), 1u);
    const std::string& text = program.dialogs.shown[0].text;
    EXPECT_LT(text.size(), program.dir.File("Tarvo.ini").size() + 120);
    EXPECT_THAT(text, HasSubstr("line 1 is not a whole number: \"\\t" + std::string(59, '7') + "...\""));
}

// The running one here holds the lock but answers no request to come forward, as one busy starting would.
TEST(UnreadStore, ASecondTarvoInTheSameFolderSaysSoAndTouchesNothing) {
    Program program;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(program.dir.Path());
    std::unique_ptr<platform::InstanceLock> lock;
    {
        LockHolder running(program.dir.Path().string());
        EXPECT_EQ(LockProgramDirectory(lock), 1);
        ASSERT_EQ(program.dialogs.shown.size(), 1u);
        EXPECT_EQ(program.dialogs.shown[0].kind, "information");
        EXPECT_THAT(program.dialogs.shown[0].text,
                    HasSubstr("Tarvo is already running in " + program.dir.Dir()));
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
    std::filesystem::permissions(program.dir.Path(), std::filesystem::perms(0311));
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (getuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(3);
        if (chdir(program.dir.Path().c_str()) != 0)
            _exit(4);
        std::unique_ptr<platform::InstanceLock> lock;
        const bool ended = LockProgramDirectory(lock) == 1 && lock == nullptr;
        const bool said = program.dialogs.shown.size() == 1 && program.dialogs.shown[0].kind == "error" &&
                          program.dialogs.shown[0].text ==
                              "Tarvo cannot lock its program directory " + program.dir.Dir() +
                                  ", so it does not start: a second Tarvo there could overwrite its files.";
        _exit(ended && said ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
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
    const std::string kept[] = {"Tarvo.ini", "Tarvo.ini.tmp", platform::TemporaryNameFor("autoexec.cfg")};
    for (const auto& names : {std::span<const std::string>(left), std::span<const std::string>(kept)})
        for (const std::string& name : names)
            WriteBytes(program.dir.File(name), "cut sh");
    std::unique_ptr<platform::InstanceLock> lock;
    {
        LockHolder running(program.dir.Path().string());
        EXPECT_EQ(LockProgramDirectory(lock), 1);
        EXPECT_TRUE(std::filesystem::exists(program.dir.File(left[0]))) << "removed under a running Tarvo";
    }
    EXPECT_EQ(LockProgramDirectory(lock), std::nullopt);
    for (const std::string& name : left)
        EXPECT_FALSE(std::filesystem::exists(program.dir.File(name))) << name;
    for (const std::string& name : kept)
        EXPECT_EQ(ReadBytes(program.dir.File(name)), "cut sh") << name;
    std::filesystem::current_path(previous);
}

} // namespace
