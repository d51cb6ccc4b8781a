// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/IoError.h"
#include "store/Catalogue.h"
#include "store/TextFile.h"
#include "support/LaunchSite.h"
#include "support/Program.h"
#include "support/UserInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// The macro must be a string literal, since it is joined to the file name at compile time.
const std::string kShipped = TARVO_RESOURCES "/Tarvo.ini";

// The shipped catalogue with other selection lines.
void WriteShipped(Program& program, const std::string& game, const std::string& mod) {
    // The first two lines hold the selected game and modification. They are passed as text so that
    // a test can also write a line that is no number.
    auto lines = *store::ReadTextFile(kShipped);
    lines[0] = game;
    lines[1] = mod;
    store::WriteTextFile(program.dir.File("Tarvo.ini"), lines);
}

TEST(CatalogueWindow, StartUpRestoresTheSavedGameAndModificationInBothWindows) {
    Program program;
    // The catalogue must be in place before Start. Counting from 0, game 2 is Hexen II and its
    // modification 1 is Portal of Praevus.
    WriteShipped(program, "2", "1");
    program.Start();
    TformMain& f = *program.formMain;
    TdlgStart& s = *program.dlgStart;
    EXPECT_THAT(f.cmbGame->Items(), ElementsAre("Quake", "QuakeWorld", "Hexen II"));
    EXPECT_THAT(s.cmbLaunchGame->Items(), ElementsAre("Quake", "QuakeWorld", "Hexen II"));
    EXPECT_EQ(f.cmbGame->ItemIndex(), 2);
    EXPECT_EQ(s.cmbLaunchGame->ItemIndex(), 2);
    EXPECT_THAT(f.cmbMod->Items(), ElementsAre("Normal Game", "Portal of Praevus"));
    EXPECT_THAT(s.cmbLaunchMod->Items(), ElementsAre("Normal Game", "Portal of Praevus"));
    EXPECT_EQ(f.cmbMod->ItemIndex(), 1);
    EXPECT_EQ(s.cmbLaunchMod->ItemIndex(), 1);
    EXPECT_EQ(f.edtCmd->Text(), "glh2.exe -portals");
    EXPECT_EQ(f.edtQSpyapp->Text(), "Qspy.exe");
    EXPECT_EQ(program.shared.LaunchLine, "glh2.exe -portals");
    EXPECT_TRUE(program.dialogs.shown.empty());
}

// Nothing is edited between load and save, so a difference in the bytes can come just from reading
// or writing the catalogue.
TEST(CatalogueWindow, TheShippedCatalogueRoundTripsByteForByte) {
    Program program;
    WriteBytes(program.dir.File("Tarvo.ini"), ReadBytes(kShipped));
    program.Start();
    program.formMain->SaveFileInfo();
    EXPECT_EQ(ReadBytes(program.dir.File("Tarvo.ini")), ReadBytes(kShipped));
}

TEST(CatalogueWindow, LoadingAGameAlwaysSelectsItsFirstModification) {
    Program program;
    WriteShipped(program, "0", "2");
    program.Start();
    TformMain& f = *program.formMain;
    EXPECT_EQ(f.cmbMod->ItemIndex(), 2);
    // Setting the index does not stand for a user's choice here, so the load is called explicitly.
    // The old modification index 2 would not fit QuakeWorld, which has two entries.
    f.cmbGame->SetItemIndex(1);
    f.LoadGameInfo();
    EXPECT_THAT(program.shared.ModCmds, ElementsAre("glqwcl.exe", "glqwcl.exe -game fortress"));
    EXPECT_EQ(f.cmbMod->ItemIndex(), 0);
    EXPECT_EQ(f.edtCmd->Text(), "glqwcl.exe");
    EXPECT_EQ(program.shared.GameDir, "") << "the directory of the game just loaded";
}

TEST(CatalogueWindow, SaveWritesTheWindowsValues) {
    Program program;
    WriteShipped(program, "0", "0");
    program.Start();
    TformMain& f = *program.formMain;
    f.edtWdir->SetText("/games/quake/");
    f.cmbMod->SetItemIndex(1);
    f.edtCmd->SetText("glquake -game ctf +map ctf1");
    f.edtQSpyapp->SetText("/opt/qspy/qspy");
    // Leaves the modification list one entry longer than the commands, so the save meets a name
    // without a command.
    program.shared.ModCmds.pop_back(); // a command the list has no entry for yet
    f.SaveFileInfo();
    const auto lines = *store::ReadTextFile(program.dir.File("Tarvo.ini"));
    EXPECT_EQ(lines[1], "1");
    EXPECT_EQ(lines[4], "/games/quake/");
    EXPECT_EQ(lines[8], "glquake -game ctf +map ctf1");
    EXPECT_EQ(lines[12], "") << "a missing command is written as an empty line";
    EXPECT_EQ(lines[13], "1") << "nothing after it is lost";
    EXPECT_EQ(lines.back(), "/opt/qspy/qspy");
    EXPECT_EQ(program.shared.GameDir, "/games/quake/");
    EXPECT_EQ(program.shared.GameCmd, "glquake -game ctf +map ctf1");
}

TEST(CatalogueWindow, WithoutCatalogueLoadsChangeNothingAndSavesFail) {
    Program program;
    program.Start();
    TformMain& f = *program.formMain;
    EXPECT_EQ(f.cmbGame->Count(), 0);
    EXPECT_EQ(f.edtQSpyapp->Text(), "Qspy.exe");
    EXPECT_THAT(program.dlgStart->cmbLaunchMod->Items(), ElementsAre("Normal Game", "Catch The Flag"));
    // A marker entry: a load that cleared the list before finding no catalogue would lose it.
    f.cmbMod->SetItems({"kept"});
    f.LoadFileInfo();
    f.LoadGameInfo();
    f.InitGameMod();
    EXPECT_THAT(f.cmbMod->Items(), ElementsAre("kept"));
    // Both methods are called through a member pointer, so they must keep the same signature.
    for (auto save : {&TformMain::SaveFileInfo, &TformMain::DelGameInfo}) {
        try {
            (f.*save)();
            // Reached just when the save returned normally, which would hide from the user that
            // nothing was stored.
            ADD_FAILURE() << "no error";
        } catch (const platform::IoError& error) {
            EXPECT_THAT(error.what(), HasSubstr("file not found"));
        }
    }
    // A failed save must not leave a new, incomplete catalogue behind.
    EXPECT_FALSE(std::filesystem::exists(program.dir.File("Tarvo.ini")));
    EXPECT_TRUE(program.dialogs.shown.empty());
}

TEST(CatalogueWindow, ModificationOutsideTheGameSelectsNoneAndEmptiesTheCommand) {
    Program program;
    // Hexen II has modifications 0 and 1, so 5 is out of range; the expected -1 means no
    // selection, not the nearest entry.
    WriteShipped(program, "2", "5");
    program.Start();
    EXPECT_EQ(program.formMain->cmbMod->ItemIndex(), -1);
    EXPECT_EQ(program.dlgStart->cmbLaunchMod->ItemIndex(), -1);
    EXPECT_EQ(program.formMain->edtCmd->Text(), "");
}

TEST(CatalogueWindow, ASelectionLineThatIsNoNumberIsReportedAndNothingRestored) {
    Program program;
    // The second line is a valid number, yet it is not restored either: one bad selection line
    // drops both.
    WriteShipped(program, "two", "1");
    program.Start();
    // Stops the test here when nothing was reported, as the next lines index the first entry.
    ASSERT_EQ(program.dialogs.shown.size(), 1u);
    EXPECT_EQ(program.dialogs.shown[0].kind, "error");
    EXPECT_THAT(program.dialogs.shown[0].text, HasSubstr("Tarvo.ini line 1 is not a whole number: \"two\""));
    EXPECT_EQ(program.formMain->cmbGame->ItemIndex(), 0) << "as the game list's load left it";
    EXPECT_EQ(program.formMain->cmbMod->ItemIndex(), 0);
}

TEST(CatalogueWindow, RemovingAGameRewritesTheCatalogue) {
    Program program;
    // Game 1 is QuakeWorld, the middle one, so the games on both sides of it must survive. The
    // selection then falls back to the first game and its first modification.
    WriteShipped(program, "1", "1");
    program.Start();
    program.formMain->DelGameInfo();
    const auto lines = *store::ReadTextFile(program.dir.File("Tarvo.ini"));
    EXPECT_EQ(lines[0], "0");
    EXPECT_EQ(lines[1], "0");
    EXPECT_THAT(store::ReadGameList(lines).names, ElementsAre("Quake", "Hexen II"));
}

} // namespace

namespace {

TEST(CatalogueWindow, ACatalogueFromAWindowsEditorKeepsItsByteOrderMarkThroughASave) {
    Program program;
    const std::string shipped = ReadBytes(kShipped);
    // The three bytes are the UTF-8 byte order mark. Left on the first line they would keep the
    // game's number from being read, which would show as an error dialog.
    WriteBytes(program.dir.File("Tarvo.ini"), "\xEF\xBB\xBF" + shipped);
    program.Start();
    EXPECT_TRUE(program.dialogs.shown.empty());
    EXPECT_EQ(program.formMain->cmbGame->Item(0), "Quake");
    program.formMain->SaveFileInfo();
    EXPECT_EQ(ReadBytes(program.dir.File("Tarvo.ini")), "\xEF\xBB\xBF" + shipped);
}

// A stored modification named 7 in the first of three games is no boundary for any reader: choosing it
// saves, and launches, and its block stays byte for byte.
TEST(CatalogueWindow, AStoredNumberThatNoReaderTakesForABoundaryIsKept) {
    LaunchSite site;
    site.games[0].modifications = {{"Normal Game", "game -quake"}, {"7", "game -seven"}};
    site.StartShown();
    const std::string ini = site.program.dir.File("Tarvo.ini");
    // Read after the start and before the choice, so that the selection line is the one difference
    // expected later.
    auto lines = *store::ReadTextFile(ini);
    // Choosing the entry saves by itself; no save is called here.
    user::ChooseEntry(*site.s->cmbLaunchMod, 1);
    EXPECT_TRUE(site.program.dialogs.shown.empty());
    lines[1] = "1";
    EXPECT_EQ(ReadBytes(ini), store::JoinLines(lines)) << "only the selection changed";
    user::Click(*site.s->rbtnLaunch);
    // The argument comes from the command of the modification named 7, which shows that this one
    // was launched and not the first.
    EXPECT_THAT(site.Started().arguments, testing::Contains("-seven"));
    // Compared again, because the launch must leave the catalogue as the choice left it.
    EXPECT_EQ(ReadBytes(ini), store::JoinLines(lines));
    EXPECT_TRUE(site.program.dialogs.shown.empty());
}

// A stored command 99 ends the game list: a save of its block would not read back as it was written, so it
// is refused, naming the text, and the catalogue stays byte for byte.
TEST(CatalogueWindow, AStoredTextTheReadersWouldMisreadIsRefusedAndNothingWritten) {
    LaunchSite site;
    site.games[0].modifications = {{"Normal Game", "game -quake"}, {"CTF", "99"}};
    site.StartShown();
    const std::string ini = site.program.dir.File("Tarvo.ini");
    // Taken after the start, so the comparison covers just what the choice does.
    const std::string before = ReadBytes(ini);
    // Selects CTF, whose command is 99. The choice tries to save, which brings up the refusal.
    user::ChooseEntry(*site.s->cmbLaunchMod, 1);
    ASSERT_EQ(site.program.dialogs.shown.size(), 1u);
    EXPECT_EQ(site.program.dialogs.shown[0].text,
              "\"99\" can't be used as a command line: the game list reads a "
              "line holding only 99 as its end.");
    EXPECT_EQ(ReadBytes(ini), before);
}

} // namespace
