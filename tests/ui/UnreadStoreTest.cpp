// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/IoError.h"
#include "store/TextFile.h"
#include "support/LockHolder.h"
#include "support/Program.h"
#include "windows/ProgramDirectoryLock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

TEST(UnreadStore, ASecondTarvoInTheSameFolderSaysSoAndTouchesNothing) {
    Program program;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(program.dir.Path());
    std::unique_ptr<platform::InstanceLock> lock;
    {
        LockHolder running(program.dir.File("Tarvo.lock"));
        EXPECT_FALSE(LockProgramDirectory(lock));
        ASSERT_EQ(program.dialogs.shown.size(), 1u);
        EXPECT_EQ(program.dialogs.shown[0].kind, "information");
        EXPECT_THAT(program.dialogs.shown[0].text,
                    HasSubstr("Tarvo is already running in " + program.dir.Dir()));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(program.dir.Path()), {}), 1)
            << "only the running program's lock file is there";
    }
    EXPECT_TRUE(LockProgramDirectory(lock)) << "the lock went with the program that held it";
    EXPECT_EQ(program.dialogs.shown.size(), 1u);
    std::filesystem::current_path(previous);
}

} // namespace
