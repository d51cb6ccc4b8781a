// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BrowseFolder.h"
#include "store/Catalogue.h"
#include "store/DatFile.h"
#include "store/TextFile.h"
#include "support/MenuInput.h"
#include "support/OpenSettings.h"
#include "support/TestEnvironment.h"

#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Lines = std::vector<std::string>;

namespace {

// The system's separator, which the program ends the directories it stores with.
const std::string kSeparator(1, char(std::filesystem::path::preferred_separator));

// Returns the whole content of a data file as it is on disk. The tests use these files both as the
// catalogue to start from and as the one expected afterwards, so a comparison with Catalogue()
// covers every byte, line ends included.
std::string Fixture(const std::string& name) {
    return ReadBytes(std::string(TARVO_TEST_DATA) + "/" + name);
}

// Tarvo with the five games of games.ini and one configuration, the settings window opened with the
// start window's tools button, Quake and its first modification selected.
class Session {
public:
    // Both files are written before Start, so that the program finds them when it starts. The
    // result of opening the window is kept in opened, because a constructor can't use ASSERT_TRUE;
    // a test asserts it before it touches f.
    explicit Session(const std::string& catalogue = Fixture("games.ini")) {
        store::TCfgRecord record;
        record.SetText(store::CfgField::Name, "Voodoo 1");
        store::WriteRecord(program.dir.File("Tarvo.dat"), 0, record);
        WriteBytes(program.dir.File("Tarvo.ini"), catalogue);
        program.Start();
        f = program.formMain;
        opened = OpenSettings(program);
    }

    std::string Catalogue() const { return ReadBytes(program.dir.File("Tarvo.ini")); }
    // Reads the file anew at each call, so it shows what is saved at that moment. The result is
    // dereferenced at once: Tarvo.ini must exist and be readable.
    Lines CatalogueLines() const { return *store::ReadTextFile(program.dir.File("Tarvo.ini")); }
    // Creates the folder, with its parents, and returns its path without a final separator.
    // Calling it again for a folder that exists does no harm, so tests also use it just to name
    // the path a second time.
    std::string Folder(const std::string& name) const {
        std::filesystem::create_directories(program.dir.Path() / name);
        return program.dir.File(name);
    }

    // The user clicks into the field, selects what it holds and types over it.
    void TypeInto(tk::Edit& edit, const std::string& text) {
        user::Click(edit);
        user::SelectAll(*f);
        // Typing an empty text would leave the selected old text in place, so it is deleted
        // instead. The field still has the focus afterwards: what depends on leaving it happens
        // only at the next Tab or click elsewhere.
        if (text.empty())
            user::Press(*f, user::Key::Delete);
        user::Type(*f, text);
    }
    void Tab() { user::Press(*f, user::Key::Tab); }
    // A right click on the list and a click on the item of its menu.
    bool GameMenu(const tk::MenuItem& item) { return user::ChooseMenuItem(*f->cmbGame, *f->GamePopup, item); }
    bool ModMenu(const tk::MenuItem& item) { return user::ChooseMenuItem(*f->cmbMod, *f->ModPopup, item); }

    // Collects the texts of the error dialogs in the order they were shown, leaving out other
    // kinds. The list grows over the whole session, start-up included, so a test that wants the
    // errors of one step clears dialogs.shown or remembers the count before it.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const auto& shown : program.dialogs.shown)
            if (shown.kind == "error")
                errors.push_back(shown.text);
        return errors;
    }

    // The window's lists and ModCmds in step, and the catalogue holding what the window shows.
    void ExpectSavedAsShown() const {
        // Three copies of the modifications must agree: the window's list, ModCmds with one
        // command for each entry at the same index, and the block in the file. A size that differs
        // here means that an index into the list would pick a wrong command or none.
        EXPECT_EQ(program.shared.ModCmds.size(), std::size_t(f->cmbMod->Count()));
        const Lines lines = CatalogueLines();
        EXPECT_EQ(store::ReadGameList(lines).names, f->cmbGame->Items());
        // The block is looked up by the selected index, so a game must be selected. Text typed
        // into the directory field must have been saved before this is called, or the comparison
        // with the file fails.
        const store::GameBlock block = store::ReadGameBlock(lines, f->cmbGame->ItemIndex());
        EXPECT_EQ(block.name, f->cmbGame->Text());
        EXPECT_EQ(block.directory, f->edtWdir->Text());
        std::vector<std::string> names;
        std::vector<std::string> commands;
        for (const auto& modification : block.modifications) {
            names.push_back(modification.name);
            commands.push_back(modification.command);
        }
        EXPECT_EQ(names, f->cmbMod->Items());
        EXPECT_EQ(commands, program.shared.ModCmds);
    }

    // Takes the game's place in the list, from 0, and not the one selected, so a test can check
    // Quake's modifications while another game is shown.
    std::vector<store::Modification> SavedModifications(int game) const {
        return store::ReadGameBlock(CatalogueLines(), game).modifications;
    }

    Program program;
    TformMain* f;
    bool opened;
};

using Pair = std::pair<std::string, std::string>;

// Turns modifications into pairs of name and command, which compare with == and which the test
// library can print when they differ.
std::vector<Pair> Pairs(const std::vector<store::Modification>& modifications) {
    std::vector<Pair> pairs;
    for (const auto& modification : modifications)
        pairs.emplace_back(modification.name, modification.command);
    return pairs;
}

// Works on a copy and strips blanks from both ends, so that the start window's entries can be
// compared with the plain names: " Quake " becomes "Quake". An entry of blanks only becomes empty:
// the first erase removes everything, and the second then starts at 0, since npos + 1 wraps to 0.
std::vector<std::string> Trimmed(std::vector<std::string> entries) {
    for (auto& entry : entries) {
        entry.erase(0, entry.find_first_not_of(' '));
        entry.erase(entry.find_last_not_of(' ') + 1);
    }
    return entries;
}

TEST(GameEditing, AddingAGameAppendsItSelectsItAndWritesItsBlock) {
    // Tab and Enter must end the entry alike, down to the bytes written, so the same steps run in
    // a fresh session for each key.
    for (const user::Key leave : {user::Key::Tab, user::Key::Return}) {
        SCOPED_TRACE(leave == user::Key::Tab ? "Tab" : "Enter");
        Session s;
        ASSERT_TRUE(s.opened);
        TformMain& f = *s.f;
        ASSERT_TRUE(s.GameMenu(*f.NewGameMenu));
        EXPECT_TRUE(f.cmbGame->Editable());
        EXPECT_TRUE(f.cmbGame->Focused());
        EXPECT_EQ(f.cmbGame->Text(), "");
        // While the name is being typed the window already shows the new game's empty state: a
        // single modification, no directory and no command. The file must not change yet, since
        // the entry can still be given up.
        EXPECT_THAT(f.cmbMod->Items(), ElementsAre("Normal Game"));
        EXPECT_EQ(f.edtWdir->Text(), "");
        EXPECT_EQ(f.edtCmd->Text(), "");
        EXPECT_EQ(s.Catalogue(), Fixture("games.ini")) << "nothing is written before the name";
        user::Type(f, "Abyss of Pandemonium");
        user::Press(f, leave);

        EXPECT_FALSE(f.cmbGame->Editable());
        EXPECT_EQ(f.cmbGame->Count(), 6) << "the typed text is added once, by the exit handler only";
        EXPECT_EQ(f.cmbGame->ItemIndex(), 5);
        EXPECT_EQ(f.cmbGame->Text(), "Abyss of Pandemonium");
        EXPECT_FALSE(s.program.shared.AddingGame);
        EXPECT_EQ(s.Catalogue(), Fixture("games-added.ini"));
        EXPECT_TRUE(s.program.dialogs.shown.empty());
    }
}

TEST(GameEditing, TheNewGamesDirectoryAndCommandAreSavedWhenTheirFieldsAreLeft) {
    Session s;
    ASSERT_TRUE(s.opened);
    TformMain& f = *s.f;
    const std::string folder = s.Folder("abyss");
    ASSERT_TRUE(s.GameMenu(*f.NewGameMenu));
    user::Type(f, "Abyss of Pandemonium");
    s.Tab();
    s.TypeInto(*f.edtWdir, folder);
    s.Tab();
    EXPECT_EQ(s.CatalogueLines()[35], folder + kSeparator) << "the directory with its final separator";
    s.TypeInto(*f.edtCmd, "abyss -game impel");
    s.Tab();
    const Lines lines = s.CatalogueLines();
    EXPECT_THAT(Lines(lines.begin() + 33, lines.end()),
                ElementsAre("5", "Abyss of Pandemonium", folder + kSeparator, "Normal Game",
                            "abyss -game impel", "99", "C:\\QSPY\\QSPY.EXE"));
    // The launch line is the directory and the command joined with nothing between them, so it
    // depends on the final separator that the directory gained when it was saved.
    EXPECT_EQ(s.program.shared.LaunchLine, folder + kSeparator + "abyss -game impel");
    s.ExpectSavedAsShown();
}

TEST(GameEditing, AnEmptyNameAddsNothingAndShowsTheGameSelectedBefore) {
    for (const user::Key leave : {user::Key::Tab, user::Key::Return, user::Key::Escape}) {
        SCOPED_TRACE(int(leave));
        Session s;
        ASSERT_TRUE(s.opened);
        TformMain& f = *s.f;
        // Selects a game other than the first, so that falling back to game 0 instead of the game
        // selected before would be noticed.
        user::ChooseEntry(*f.cmbGame, 1);
        ASSERT_TRUE(s.GameMenu(*f.NewGameMenu));
        // Esc must drop a name already typed, while Tab and Enter are pressed with nothing typed.
        // All three have to end in the same state.
        if (leave == user::Key::Escape)
            user::Type(f, "Abyss");
        user::Press(f, leave);

        EXPECT_FALSE(f.cmbGame->Editable());
        EXPECT_FALSE(s.program.shared.AddingGame);
        EXPECT_EQ(f.cmbGame->Count(), 5);
        EXPECT_EQ(f.cmbGame->ItemIndex(), 1);
        EXPECT_THAT(f.cmbMod->Items(), ElementsAre("Normal Game"));
        EXPECT_EQ(f.edtWdir->Text(), "C:\\QW\\");
        EXPECT_EQ(f.edtCmd->Text(), "glqwcl.exe");
        EXPECT_EQ(s.program.shared.GameDir, "C:\\QW\\");
        // The choice of QuakeWorld isn't in the file either: choosing a game in this window shows
        // it but doesn't write the selection.
        EXPECT_EQ(s.Catalogue(), Fixture("games.ini"));
        // Enter and Esc end the entry only; neither may reach the window and close it.
        EXPECT_TRUE(f.Visible());
    }
}

TEST(GameEditing, RemoveIsOfferedAboveTheThirdGameOnly) {
    Session s;
    ASSERT_TRUE(s.opened);
    TformMain& f = *s.f;
    for (int g = 0; g < 5; ++g) {
        SCOPED_TRACE(g);
        user::ChooseEntry(*f.cmbGame, g);
        ASSERT_TRUE(user::OpenMenu(*f.cmbGame, *f.GamePopup));
        EXPECT_EQ(f.DelGameMenu->Enabled(), g > 2);
        // The third game is the last that can't be removed, so the disabled item is clicked there.
        // The menu has to stay open after that click, because CloseMenu is expected to succeed for
        // this game as for the others.
        if (g == 2) {
            user::ClickMenuItem(*f.GamePopup, *f.DelGameMenu);
            EXPECT_EQ(f.cmbGame->Count(), 5) << "a disabled Remove removes nothing";
        }
        EXPECT_TRUE(user::CloseMenu(*f.GamePopup));
    }
    EXPECT_EQ(s.Catalogue(), Fixture("games.ini"));
}

TEST(GameEditing, RemovingAGameRenumbersTheRestAndShowsTheGameInItsPlace) {
    struct Case {
        int removed;
        const char* fixture;
        int shown;
        std::vector<std::string> games;
        std::vector<std::string> modifications;
        std::string directory;
        std::string command;
    };
    // Removing the last game, 4, moves the selection to 3, HexenWorld. Removing 3 leaves the index
    // at 3, but Malice has moved up from 4 into that place. The fields and the shared values must
    // follow the game now shown, not the one removed.
    const Case cases[] = {
        {4,
         "games-removed-last.ini",
         3,
         {"Quake", "QuakeWorld", "Hexen II", "HexenWorld"},
         {"Normal Game", "Siege"},
         "C:\\HW\\",
         "glhwcl.exe"},
        {3,
         "games-removed-middle.ini",
         3,
         {"Quake", "QuakeWorld", "Hexen II", "Malice"},
         {"Normal Game"},
         "C:\\MALICE\\",
         "malice.exe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        Session s;
        ASSERT_TRUE(s.opened);
        TformMain& f = *s.f;
        user::ChooseEntry(*f.cmbGame, c.removed);
        ASSERT_TRUE(s.GameMenu(*f.DelGameMenu));
        EXPECT_EQ(s.Catalogue(), Fixture(c.fixture));
        EXPECT_EQ(f.cmbGame->Items(), c.games);
        EXPECT_EQ(f.cmbGame->ItemIndex(), c.shown);
        EXPECT_EQ(f.cmbMod->Items(), c.modifications);
        EXPECT_EQ(f.cmbMod->ItemIndex(), 0);
        EXPECT_EQ(f.edtWdir->Text(), c.directory);
        EXPECT_EQ(f.edtCmd->Text(), c.command);
        EXPECT_EQ(s.program.shared.GameDir, c.directory);
        EXPECT_EQ(s.program.shared.LaunchLine, c.directory + c.command);
        EXPECT_TRUE(s.program.dialogs.shown.empty());
    }
}

// A catalogue of count games as another program would write it: "Game g", numbered by its place.
Lines NumberedGames(int count, const std::string& selected = "0") {
    // Game g takes five lines: its number at 2 + 5g, then name, directory, modification and
    // command. Tests find lines by this rule; the name of game 50 is at 3 + 250 = 253. From 100
    // games on, the number line of "Game 99" reads "99", just like the terminator after the last
    // game.
    Lines lines{selected, "0"};
    for (int g = 0; g < count; ++g)
        lines.insert(lines.end(), {std::to_string(g), "Game " + std::to_string(g), "", "Normal Game", "q"});
    lines.insert(lines.end(), {"99", "Qspy.exe"});
    return lines;
}

std::vector<std::string> GameNames(int count) {
    std::vector<std::string> names;
    for (int g = 0; g < count; ++g)
        names.push_back("Game " + std::to_string(g));
    return names;
}

// Builds the message anew from the session's own path, since the data folder belongs to that
// session. The text must match the dialog's word for word.
std::string MoreGamesThanListed(const Session& s) {
    return "Reading " + s.program.dir.File("Tarvo.ini") +
           " failed: it holds more games than Tarvo can list: 99";
}

const std::string kNoMoreGames = "No more games can be added: the game list holds at most 99 games.";

// The 99th game is added as any other; with 99 listed, or more in the file, Add is refused and changes
// nothing.
TEST(GameEditing, NoMoreThan99Games) {
    struct Case {
        int games;
        bool saidAtStartUp;
        bool added;
    };
    // With 98 games there is room for one more, which gets index 98. With 99 the list is full,
    // though the file itself is in order and nothing is said at start-up. With 100 the file
    // already holds too many, so start-up complains and Add is refused as well.
    for (const Case c : {Case{98, false, true}, Case{99, false, false}, Case{100, true, false}}) {
        SCOPED_TRACE(c.games);
        Session s(store::JoinLines(NumberedGames(c.games)));
        ASSERT_TRUE(s.opened);
        TformMain& f = *s.f;
        ASSERT_EQ(f.cmbGame->Count(), std::min(c.games, 99));
        const std::string before = s.Catalogue();
        ASSERT_TRUE(s.GameMenu(*f.NewGameMenu));
        user::Type(f, "Game 98");
        s.Tab();
        // The expected errors are gathered in the order they appear, the start-up one first. For
        // 98 games the list stays empty, which checks that nothing was said at all.
        std::vector<std::string> errors;
        if (c.saidAtStartUp)
            errors.push_back(MoreGamesThanListed(s));
        if (!c.added)
            errors.push_back(kNoMoreGames);
        EXPECT_EQ(s.Errors(), errors);
        EXPECT_FALSE(f.cmbGame->Editable());
        EXPECT_FALSE(s.program.shared.AddingGame);
        // The same 99 names are expected in all three cases: 98 and the one added, the 99 of the
        // full list, or the first 99 of 100.
        EXPECT_EQ(f.cmbGame->Items(), GameNames(99));
        if (c.added) {
            // The name typed is the one NumberedGames gives the game at place 98, so its result
            // for 99 games serves as the expected file. Only the command differs: a new game has
            // none. It stands third from the end, before the terminator and the QuakeSpy line.
            Lines after = NumberedGames(99, "98");
            after[after.size() - 3] = ""; // the new game's command
            EXPECT_EQ(s.CatalogueLines(), after);
            EXPECT_EQ(f.cmbGame->ItemIndex(), 98);
        } else {
            EXPECT_EQ(s.Catalogue(), before);
            EXPECT_THAT(f.cmbMod->Items(), ElementsAre("Normal Game"));
            EXPECT_EQ(f.edtCmd->Text(), "q");
        }
    }
}

// The number after the last of 99 games reads "99", as the terminator, which stays as it is.
TEST(GameEditing, RemovingOneOf99GamesKeepsTheTerminator) {
    for (const int removed : {50, 98}) {
        SCOPED_TRACE(removed);
        Session s(store::JoinLines(NumberedGames(99)));
        ASSERT_TRUE(s.opened);
        TformMain& f = *s.f;
        user::ChooseEntry(*f.cmbGame, removed);
        ASSERT_TRUE(s.GameMenu(*f.DelGameMenu));
        std::vector<std::string> games = GameNames(99);
        games.erase(games.begin() + removed);
        EXPECT_EQ(f.cmbGame->Items(), games);
        EXPECT_EQ(f.edtQSpyapp->Text(), "Qspy.exe");
        // The rest are numbered 0 to 97 again, but each game keeps its name. With game 50 removed,
        // place 50 holds "Game 51" and so on up to "Game 98" at place 97. With 98 removed nothing
        // moves up and the loop doesn't run. The selection saved is the place before the removed
        // one.
        Lines after = NumberedGames(98, std::to_string(removed - 1));
        for (int g = removed; g < 98; ++g)
            after[std::size_t(3 + 5 * g)] = "Game " + std::to_string(g + 1);
        EXPECT_EQ(s.CatalogueLines(), after);
        EXPECT_TRUE(s.program.dialogs.shown.empty());
    }
}

// Games behind the 99th cannot be listed, and a save would write over them: the file is said to be unread
// at start-up, its first 99 games are listed, and every save is refused.
TEST(GameEditing, ACatalogueWithMoreGamesThanTheListHoldsIsNeverSavedOver) {
    Session s(store::JoinLines(NumberedGames(120)));
    ASSERT_TRUE(s.opened);
    TformMain& f = *s.f;
    EXPECT_THAT(s.program.dialogs.shown,
                ElementsAre(ScriptedDialogs::Shown{"error", "Tarvo", MoreGamesThanListed(s)}));
    EXPECT_EQ(f.cmbGame->Items(), GameNames(99));
    EXPECT_EQ(Trimmed(s.program.dlgStart->cmbLaunchGame->Items()), GameNames(99));
    EXPECT_EQ(f.edtQSpyapp->Text(), "Qspy.exe") << "the QuakeSpy line behind the last game";
    const std::string before = s.Catalogue();
    const std::string unread = "Saving " + s.program.dir.File("Tarvo.ini") +
                               " failed: the file could not be read, so it is left as it is";
    struct Attempt {
        const char* what;
        std::function<void()> act;
        std::string error;
    };
    // The attempts share one session and run in this order, each starting from the state the one
    // before left behind. The start window's comes last because it leaves the settings window,
    // which the others need.
    const Attempt attempts[] = {
        {"leaving the directory",
         [&] {
             s.TypeInto(*f.edtWdir, "");
             s.Tab();
         },
         unread},
        {"leaving the command",
         [&] {
             s.TypeInto(*f.edtCmd, "q -x");
             s.Tab();
         },
         unread},
        {"Add game", [&] { EXPECT_TRUE(s.GameMenu(*f.NewGameMenu)); }, kNoMoreGames},
        {"Remove game",
         [&] {
             user::ChooseEntry(*f.cmbGame, 50);
             EXPECT_TRUE(s.GameMenu(*f.DelGameMenu));
         },
         unread},
        {"OK", [&] { user::Click(*f.btnOK); }, unread},
        {"a game chosen in the start window",
         [&] {
             user::Click(*f.CancelBtn);
             EXPECT_TRUE(user::WaitActive(*s.program.dlgStart));
             user::ChooseEntry(*s.program.dlgStart->cmbLaunchGame, 1);
         },
         unread},
    };
    for (const Attempt& attempt : attempts) {
        SCOPED_TRACE(attempt.what);
        // The session already holds the start-up error and those of earlier attempts, so only
        // entries from this count on belong to the attempt. With 2 before and 4 after, errors[3]
        // must be the attempt's own message, and errors[2] may only be a refused save.
        const std::size_t shown = s.Errors().size();
        attempt.act();
        const std::vector<std::string> errors = s.Errors();
        ASSERT_GT(errors.size(), shown);
        EXPECT_EQ(errors.back(), attempt.error);
        for (std::size_t e = shown; e + 1 < errors.size(); ++e)
            EXPECT_EQ(errors[e], unread) << "a field left on the way saves";
        EXPECT_EQ(s.Catalogue(), before);
    }
    // Remove was refused too, so the list must still hold as many games as before.
    EXPECT_EQ(f.cmbGame->Count(), 99);
}

// Nor is one that another program has given more games since Tarvo read it.
TEST(GameEditing, ACatalogueThatGainedGamesBehindThe99thSinceItWasReadIsNotSavedOver) {
    Session s(store::JoinLines(NumberedGames(99)));
    ASSERT_TRUE(s.opened);
    // The file grows behind the program's back, after a start-up that had nothing to complain
    // about. The refusal must therefore come from looking at the file again when saving, and it
    // names the number of games as the reason instead of a file that couldn't be read.
    const std::string grown = store::JoinLines(NumberedGames(100));
    WriteBytes(s.program.dir.File("Tarvo.ini"), grown);
    s.TypeInto(*s.f->edtCmd, "q -x");
    s.Tab();
    EXPECT_THAT(s.Errors(), ElementsAre("Saving " + s.program.dir.File("Tarvo.ini") +
                                        " failed: it holds more games than Tarvo can list: 99"));
    EXPECT_EQ(s.Catalogue(), grown);
}

TEST(GameEditing, AddingAModificationKeepsTheProgramAndSavesTheNewCommand) {
    struct Case {
        int from;
        const char* kept;
    };
    // Starting from "glquake.exe -game ctf", the new modification is offered the command up to its
    // arguments, with the blank kept so that the user can type on. "glquake.exe" has nothing to
    // cut and is offered unchanged.
    for (const Case c : {Case{1, "glquake.exe "}, Case{0, "glquake.exe"}}) {
        SCOPED_TRACE(c.kept);
        Session s;
        ASSERT_TRUE(s.opened);
        TformMain& f = *s.f;
        user::ChooseEntry(*f.cmbMod, c.from);
        ASSERT_TRUE(s.ModMenu(*f.NewModMenu));
        EXPECT_TRUE(f.cmbMod->Editable());
        EXPECT_TRUE(f.cmbMod->Focused());
        EXPECT_EQ(f.edtCmd->Text(), c.kept);
        EXPECT_THAT(s.program.shared.ModCmds, ElementsAre("glquake.exe", "glquake.exe -game ctf"))
            << "the cut leaves the commands alone";
        user::Type(f, "Team");
        s.Tab();
        EXPECT_TRUE(f.edtCmd->Focused());
        EXPECT_THAT(f.cmbMod->Items(), ElementsAre("Normal Game", "Catch The Flag", "Team"));
        EXPECT_EQ(f.cmbMod->ItemIndex(), 2);
        // The entry is added together with the name, before its command is known. If it came only
        // with the command, index 2 of the list would have no counterpart in ModCmds in the
        // meantime.
        EXPECT_EQ(s.program.shared.ModCmds.size(), 3u) << "a command entry beside every modification";
        // The whole command is typed without selecting anything first, and exactly this text is
        // saved: typing replaces the command offered in the field.
        user::Type(f, "glquake.exe -game team");
        s.Tab();

        EXPECT_FALSE(s.program.shared.AddingMod);
        EXPECT_THAT(Pairs(s.SavedModifications(0)),
                    ElementsAre(Pair{"Normal Game", "glquake.exe"},
                                Pair{"Catch The Flag", "glquake.exe -game ctf"},
                                Pair{"Team", "glquake.exe -game team"}));
        s.ExpectSavedAsShown();
        // The second line of the catalogue is the selected modification, here the new one at index
        // 2.
        EXPECT_EQ(s.CatalogueLines()[1], "2");
        EXPECT_TRUE(s.program.dialogs.shown.empty());
    }
}

// Quake's modification "Catch The Flag" chosen, "Add" and the name "Team" typed; then the user does
// something else than leaving the command field.
TEST(GameEditing, AnInterruptedModificationAddLeavesTheListAndTheCommandsInStep) {
    struct Case {
        const char* what;
        // An ASSERT that fails inside such a function leaves only that function, so the checks
        // after the interruption still run and report as well.
        std::function<void(Session&)> interrupt;
        std::vector<Pair> saved; // Quake's modifications in the catalogue afterwards
    };
    const Pair normal{"Normal Game", "glquake.exe"};
    const Pair ctf{"Catch The Flag", "glquake.exe -game ctf"};
    // The add starts from "Catch The Flag", so the command it begins with is that one cut to the
    // program and a blank. An interrupted add is saved with this text, trailing blank included.
    const Pair team{"Team", "glquake.exe "};
    const Case cases[] = {
        {"an empty name",
         [](Session& s) {
             user::Press(*s.f, user::Key::Escape);
             EXPECT_THAT(s.f->cmbMod->Items(), ElementsAre("Normal Game", "Catch The Flag"));
             EXPECT_EQ(s.f->cmbMod->ItemIndex(), 1);
             EXPECT_EQ(s.f->edtCmd->Text(), "glquake.exe -game ctf") << "the command shown again";
             EXPECT_EQ(s.Catalogue(), Fixture("games.ini"));
         },
         {normal, ctf}},
        {"another game chosen",
         [](Session& s) {
             user::ChooseEntry(*s.f->cmbGame, 2);
             EXPECT_THAT(s.f->cmbMod->Items(), ElementsAre("Normal Game", "Portal of Praevus"));
             EXPECT_EQ(s.f->edtCmd->Text(), "glh2.exe");
         },
         {normal, ctf, team}},
        {"another modification chosen",
         [](Session& s) {
             user::Click(*s.f->chbWin); // the name entry ends there
             user::ChooseEntry(*s.f->cmbMod, 0);
             EXPECT_EQ(s.f->cmbMod->ItemIndex(), 0);
             EXPECT_EQ(s.f->edtCmd->Text(), "glquake.exe");
         },
         {normal, ctf, team}},
        {"OK",
         [](Session& s) {
             user::Click(*s.f->btnOK);
             EXPECT_FALSE(s.f->Visible());
             EXPECT_EQ(s.program.dlgStart->cmbLaunchMod->Count(), 3);
         },
         {normal, ctf, team}},
        {"a second Add",
         [](Session& s) {
             // The second Add must first finish "Team", and only then start its own entry. Both
             // end up in the catalogue, "Team" with the command offered to it and "Rune" with the
             // one typed.
             ASSERT_TRUE(s.ModMenu(*s.f->NewModMenu));
             EXPECT_TRUE(s.f->cmbMod->Editable());
             user::Type(*s.f, "Rune");
             s.Tab();
             user::Type(*s.f, "glquake.exe -game rune");
             s.Tab();
         },
         {normal, ctf, team, {"Rune", "glquake.exe -game rune"}}},
        {"Remove",
         [](Session& s) {
             ASSERT_TRUE(s.ModMenu(*s.f->DelModMenu));
             EXPECT_EQ(s.f->cmbMod->ItemIndex(), 1) << "the new one was removed";
             EXPECT_EQ(s.f->edtCmd->Text(), "glquake.exe -game ctf");
         },
         {normal, ctf}},
        {"a game added",
         [](Session& s) {
             ASSERT_TRUE(s.GameMenu(*s.f->NewGameMenu));
             user::Press(*s.f, user::Key::Escape); // and no name given: Quake is shown again
             EXPECT_EQ(s.f->cmbGame->ItemIndex(), 0);
         },
         {normal, ctf, team}},
        {"the working directory left",
         [](Session& s) {
             s.TypeInto(*s.f->edtWdir, "");
             s.Tab();
         },
         {normal, ctf, team}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        ASSERT_TRUE(s.opened);
        TformMain& f = *s.f;
        user::ChooseEntry(*f.cmbMod, 1);
        ASSERT_TRUE(s.ModMenu(*f.NewModMenu));
        // For this one case nothing is typed, so the Esc that follows meets an empty name. In the
        // others the entry holds "Team" when the interruption comes.
        if (std::string(c.what) != "an empty name")
            user::Type(f, "Team");
        c.interrupt(s);

        EXPECT_FALSE(s.program.shared.AddingMod);
        EXPECT_FALSE(f.cmbMod->Editable());
        EXPECT_EQ(s.program.shared.ModCmds.size(), std::size_t(f.cmbMod->Count()));
        // This checks Quake's block, whichever game is selected by now. With another game chosen,
        // ModCmds and the list describe that game, while the unfinished modification must still
        // have gone to Quake.
        EXPECT_EQ(Pairs(s.SavedModifications(0)), c.saved);
        EXPECT_EQ(store::ReadGameList(s.CatalogueLines()).names, f.cmbGame->Items());
        // After OK the window is hidden, so the comparison with what it shows is made only where
        // it is still open.
        if (f.Visible())
            s.ExpectSavedAsShown();
        EXPECT_THAT(s.program.dialogs.shown, IsEmpty());
    }
}

// Only the settings window drives the start window's lists, so leaving it completes a pending add; a
// launch completes one first as well.
TEST(GameEditing, LeavingTheWindowOrLaunchingCompletesAPendingAdd) {
    const std::pair<const char*, std::function<void(Session&)>> cases[] = {
        {"Cancel", [](Session& s) { user::Click(*s.f->CancelBtn); }},
        {"the close box", [](Session& s) { user::CloseBox(*s.f); }},
        {"a launch",
         [](Session& s) {
             s.program.dlgStart->cmbLaunchConfig->SetItemIndex(-1); // refused, after the add is complete
             s.program.dlgStart->rbtnLaunchClick();
         }},
    };
    for (const auto& [what, leave] : cases) {
        SCOPED_TRACE(what);
        Session s;
        ASSERT_TRUE(s.opened);
        TformMain& f = *s.f;
        ASSERT_TRUE(s.ModMenu(*f.NewModMenu));
        user::Type(f, "Team");
        user::Click(*f.chbWin); // the name is taken; its command is still to come
        // Makes sure the add is really unfinished at this point; otherwise the checks after leave
        // would pass without testing anything.
        ASSERT_TRUE(s.program.shared.AddingMod);
        leave(s);
        EXPECT_FALSE(s.program.shared.AddingMod);
        EXPECT_EQ(s.program.shared.ModCmds.size(), std::size_t(f.cmbMod->Count()));
        // Here the add starts from "Normal Game", whose command has no arguments, so "Team" gets
        // "glquake.exe" without a trailing blank.
        EXPECT_THAT(Pairs(s.SavedModifications(0)),
                    ElementsAre(Pair{"Normal Game", "glquake.exe"},
                                Pair{"Catch The Flag", "glquake.exe -game ctf"},
                                Pair{"Team", "glquake.exe"}));
    }
}

// A game name entry that a refusal keeps open keeps the window open on it when OK is clicked, refusing
// again; Esc drops it, and then OK saves the rest as usual and writes nothing of it.
TEST(GameEditing, OkAfterARefusedGameNameStaysOnTheEntryUntilEscDropsIt) {
    Session s;
    ASSERT_TRUE(s.opened);
    TformMain& f = *s.f;
    user::ChooseEntry(*f.cmbGame, 1);
    ASSERT_TRUE(s.GameMenu(*f.NewGameMenu));
    // "42" alone on a line would read as the start of a game, so the name is refused. The Tab
    // raises the first error and the click on OK the second, because the click makes the still
    // open entry try to end again.
    user::Type(f, "42");
    s.Tab();
    user::Click(*f.btnOK);
    EXPECT_EQ(s.Errors().size(), 2u) << "the Tab and the click on OK are refused alike";
    EXPECT_TRUE(f.Visible());
    EXPECT_TRUE(f.cmbGame->Editable());
    EXPECT_TRUE(f.cmbGame->Focused());
    EXPECT_EQ(s.Catalogue(), Fixture("games.ini"));

    user::Press(f, user::Key::Escape);
    EXPECT_FALSE(f.cmbGame->Editable());
    EXPECT_FALSE(s.program.shared.AddingGame);
    // The entry left, the focus is on QuakeWorld's directory, which names no folder here: it is mended.
    const std::string folder = s.Folder("qw");
    s.TypeInto(*f.edtWdir, folder);
    user::Click(*f.btnOK);
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(f.cmbGame->ItemIndex(), 1);
    auto lines = store::SplitLines(Fixture("games.ini"));
    lines[0] = "1";
    lines[11] = folder + kSeparator;
    EXPECT_EQ(s.CatalogueLines(), lines) << "nothing of the entry is written";
    EXPECT_EQ(Trimmed(s.program.dlgStart->cmbLaunchGame->Items()), f.cmbGame->Items());
    // Still the two refusals from before: neither dropping the entry nor the OK after it may raise
    // another.
    EXPECT_EQ(s.Errors().size(), 2u);
}

TEST(GameEditing, RemovingAModificationSelectsTheOneBeforeTheLastAndNeverTheFirst) {
    Session s;
    ASSERT_TRUE(s.opened);
    TformMain& f = *s.f;
    ASSERT_TRUE(user::OpenMenu(*f.cmbMod, *f.ModPopup));
    EXPECT_FALSE(f.DelModMenu->Enabled()) << "modification 0 stays";
    // A click on the disabled item must neither remove the modification nor close the menu, which
    // is closed by hand afterwards.
    user::ClickMenuItem(*f.ModPopup, *f.DelModMenu);
    EXPECT_THAT(f.cmbMod->Items(), ElementsAre("Normal Game", "Catch The Flag"));
    EXPECT_TRUE(user::CloseMenu(*f.ModPopup));
    EXPECT_EQ(s.Catalogue(), Fixture("games.ini"));

    user::ChooseEntry(*f.cmbMod, 1);
    ASSERT_TRUE(s.ModMenu(*f.DelModMenu));
    EXPECT_THAT(f.cmbMod->Items(), ElementsAre("Normal Game"));
    // With index 1 gone the selection falls to 0, and the command field, the launch line and the
    // saved selection must all move to "Normal Game" with it.
    EXPECT_EQ(f.cmbMod->ItemIndex(), 0);
    EXPECT_EQ(f.edtCmd->Text(), "glquake.exe");
    EXPECT_EQ(s.program.shared.LaunchLine, "C:\\QUAKE\\glquake.exe");
    EXPECT_THAT(Pairs(s.SavedModifications(0)), ElementsAre(Pair{"Normal Game", "glquake.exe"}));
    s.ExpectSavedAsShown();
    EXPECT_EQ(s.CatalogueLines()[1], "0");
}

struct DirectoryCase {
    std::string typed;
    std::string saved; // nothing when the text names no directory
};

// Each text typed into the working directory and left with Tab: what names a directory is stored as it is
// shown, and the rest is refused and kept in the field, storing nothing.
void ExpectTheDirectoriesKept(const std::vector<DirectoryCase>& cases) {
    Session s;
    ASSERT_TRUE(s.opened);
    TformMain& f = *s.f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The cases share one session, so the dialogs of the case before are dropped first. The
        // field isn't reset: a text refused in one case is still there and is typed over in the
        // next.
        s.program.dialogs.shown.clear();
        const std::string before = s.Catalogue();
        s.TypeInto(*f.edtWdir, c.typed);
        s.Tab();
        // An empty saved text alone doesn't mean a refusal. Clearing the field is allowed and
        // stores an empty directory, so {"", ""} is accepted, while a missing folder with an empty
        // saved text is refused.
        const bool refused = c.saved.empty() && !c.typed.empty();
        if (refused) {
            EXPECT_THAT(s.Errors(), ElementsAre("Not a valid\rdirectory!"));
            EXPECT_EQ(f.edtWdir->Text(), c.typed) << "the text is kept";
            EXPECT_EQ(s.Catalogue(), before);
        } else {
            EXPECT_TRUE(s.program.dialogs.shown.empty());
            EXPECT_EQ(f.edtWdir->Text(), c.saved);
            EXPECT_EQ(s.CatalogueLines()[4], c.saved);
            EXPECT_EQ(s.program.shared.GameDir, c.saved);
        }
    }
}

TEST(GameEditing, TheWorkingDirectoryKeepsExactlyOneFinalSeparator) {
    const TempDir games;
    std::filesystem::create_directory(games.Path() / "quake");
    const std::string folder = games.File("quake");
    // One separator is added where there is none, two are reduced to one, and a single one stays.
    // The empty text follows a refused one, so it also shows that a refusal doesn't keep the field
    // from being cleared.
    ExpectTheDirectoriesKept({
        {folder, folder + kSeparator},
        {folder + kSeparator + kSeparator, folder + kSeparator},
        {folder + kSeparator, folder + kSeparator},
        {folder + kSeparator + "missing", ""},
        {"", ""},
    });
}

// A directory typed from the home folder's "~" is checked and stored as its full path, which the games and
// the scripts can use; "~name" names no home folder here.
TEST(GameEditing, ADirectoryFromTheHomeFolderIsStoredAsItsFullPath) {
    const TempDir folder;
    const std::string home = folder.Dir();
    std::filesystem::create_directories(home + "games/quake");
    // HOME is set before the session is created inside ExpectTheDirectoriesKept, so the program
    // runs with this home folder from its start. The path in home already ends with a separator,
    // which is why "~" alone is expected as home unchanged.
    const ScopedVariable homeVariable("HOME", home);
    ExpectTheDirectoriesKept({
        {"~/games/quake", home + "games/quake/"},
        {"~/games/quake/", home + "games/quake/"},
        {"~", home},
        {"~/games/missing", ""},
        {"~games/quake", ""},
    });
}

// A directory too long for the field shows its start, where the folders that tell it apart are, and the
// whole of it in the tool tip.
TEST(GameEditing, ALongWorkingDirectoryShowsItsStartAndItsWholePathInTheToolTip) {
    Session s;
    ASSERT_TRUE(s.opened);
    TformMain& f = *s.f;
    const std::string folder = s.Folder("a-folder-whose-name-is-far-too-long-to-see-whole/games/quake");
    EXPECT_EQ(user::ToolTipOf(*f.edtWdir), "Directory where the game is located\nC:\\QUAKE\\");

    s.TypeInto(*f.edtWdir, folder);
    EXPECT_FALSE(user::ShowsStartOf(*f.edtWdir)) << "while typing, the end is in view";
    s.Tab();
    // The path must really be longer than the field. If it fitted, its start would be in view
    // anyway and the next check would prove nothing.
    ASSERT_FALSE(user::ShowsWholeTextOf(*f.edtWdir));
    EXPECT_TRUE(user::ShowsStartOf(*f.edtWdir));
    EXPECT_EQ(user::ToolTipOf(*f.edtWdir), "Directory where the game is located\n" + folder + kSeparator);

    // Switching to another game and back fills the field from the catalogue instead of by typing,
    // and the start must be in view on that way too.
    user::ChooseEntry(*f.cmbGame, 1);
    user::ChooseEntry(*f.cmbGame, 0); // loaded again from the catalogue
    EXPECT_EQ(f.edtWdir->Text(), folder + kSeparator);
    EXPECT_TRUE(user::ShowsStartOf(*f.edtWdir));
}

// A text the game list would take for a game's number line or its end is refused wherever it is entered;
// one with a blank, a leading zero or more than the number is taken.
TEST(GameEditing, TextsThatReadAsNumberLinesAreRefusedWhereTheyAreEntered) {
    // One place where a text can be entered: as is its name inside the error message, enter types
    // and leaves it, expectKept checks that a refused text is still there, and saved reads an
    // accepted one back from the catalogue.
    struct Place {
        const char* as;
        std::function<void(Session&, const std::string&)> enter;
        std::function<void(Session&, const std::string&)> expectKept;
        std::function<std::string(Session&)> saved;
    };
    const Place places[] = {
        {"a game name",
         [](Session& s, const std::string& text) {
             ASSERT_TRUE(s.GameMenu(*s.f->NewGameMenu));
             user::Type(*s.f, text);
             s.Tab();
         },
         [](Session& s, const std::string& text) {
             EXPECT_TRUE(s.f->cmbGame->Editable()) << "the entry stays open";
             EXPECT_TRUE(s.program.shared.AddingGame);
             EXPECT_EQ(s.f->cmbGame->Text(), text);
             EXPECT_EQ(s.f->cmbGame->Count(), 5);
         },
         [](Session& s) { return store::ReadGameList(s.CatalogueLines()).names.back(); }},
        {"a working directory",
         [](Session& s, const std::string& text) {
             s.TypeInto(*s.f->edtWdir, text);
             s.Tab();
         },
         [](Session& s, const std::string& text) { EXPECT_EQ(s.f->edtWdir->Text(), text); },
         [](Session& s) {
             // The folder named by the text exists, so the directory was stored with a separator
             // behind it: "007" is saved with one character more, which is cut off for the
             // comparison.
             const std::string directory = s.CatalogueLines()[4];
             return directory.substr(0, directory.size() - 1); // without the separator it gained
         }},
        {"a modification name",
         [](Session& s, const std::string& text) {
             ASSERT_TRUE(s.ModMenu(*s.f->NewModMenu));
             user::Type(*s.f, text);
             s.Tab();
             // An accepted name closes the entry and moves on to the command, which must be left
             // as well before the add is complete. After a refusal the entry is still open, and
             // another Tab would raise a second error where exactly one is expected.
             if (!s.f->cmbMod->Editable())
                 s.Tab(); // its command
         },
         [](Session& s, const std::string& text) {
             EXPECT_TRUE(s.f->cmbMod->Editable()) << "the entry stays open";
             EXPECT_TRUE(s.program.shared.AddingMod);
             EXPECT_EQ(s.f->cmbMod->Text(), text);
             EXPECT_EQ(s.f->cmbMod->Count(), 2);
         },
         [](Session& s) { return s.SavedModifications(0).back().name; }},
        {"a command line",
         [](Session& s, const std::string& text) {
             s.TypeInto(*s.f->edtCmd, text);
             s.Tab();
         },
         [](Session& s, const std::string& text) { EXPECT_EQ(s.f->edtCmd->Text(), text); },
         [](Session& s) { return s.SavedModifications(0).front().command; }},
    };
    // The flag tells whether the text is refused. "0" and "98" read as game numbers and "99" as
    // the end of the list. " 7", "007" and "Quake 2" aren't written as such lines are, so they
    // pass.
    const std::pair<std::string, bool> texts[] = {{"0", true},   {"98", true},   {"99", true},
                                                  {" 7", false}, {"007", false}, {"Quake 2", false}};
    for (const auto& place : places) {
        for (const auto& [text, refused] : texts) {
            SCOPED_TRACE(std::string(place.as) + " \"" + text + "\"");
            // Each place and text gets a session of its own, since a refused text stays in its
            // field and would get in the way of the next.
            Session s;
            ASSERT_TRUE(s.opened);
            s.Folder(text); // a folder of that name exists, so that only the number can be refused
            const std::string before = s.Catalogue();
            place.enter(s, text);
            if (refused) {
                const std::string reader = text == "99" ? "a line holding only 99 as its end."
                                                        : "a line holding only a number as a game's start.";
                EXPECT_THAT(s.Errors(), ElementsAre("\"" + text + "\" can't be used as " + place.as +
                                                    ": the game list reads " + reader));
                place.expectKept(s, text);
                EXPECT_EQ(s.Catalogue(), before);
            } else {
                EXPECT_TRUE(s.Errors().empty());
                EXPECT_EQ(place.saved(s), text);
            }
        }
    }
}

// A refused text kept in its field never reaches the catalogue by the save of another field: the field
// keeps the focus, and Esc drops the text.
TEST(GameEditing, AKeptRefusedTextIsNotSavedLater) {
    Session s;
    ASSERT_TRUE(s.opened);
    TformMain& f = *s.f;
    s.TypeInto(*f.edtCmd, "5");
    s.Tab();
    s.program.dialogs.shown.clear();
    // Clicking another field is refused like the Tab before it and brings the focus back, so the
    // QuakeSpy field never gets to save while "5" stands in the command field.
    user::Click(*f.edtQSpyapp);
    EXPECT_THAT(s.Errors(), ElementsAre("\"5\" can't be used as a command line: the game list reads a line "
                                        "holding only a number as a game's start."));
    EXPECT_TRUE(f.edtCmd->Focused());
    user::Press(f, user::Key::Escape);
    EXPECT_EQ(f.edtCmd->Text(), "glquake.exe");
    // The refused text must not have reached the shared commands either, because a later save
    // could write it from there.
    EXPECT_THAT(s.program.shared.ModCmds, ElementsAre("glquake.exe", "glquake.exe -game ctf"));
    // This picks the modification that is already selected, so a save it sets off must leave the
    // file byte for byte as it was.
    user::ChooseEntry(*s.program.dlgStart->cmbLaunchMod, 0);
    EXPECT_EQ(s.Catalogue(), Fixture("games.ini"));
    EXPECT_EQ(s.Errors().size(), 1u);
}

TEST(GameEditing, BrowsingForTheGameSetsTheDirectoryAndTheCommandAndSaves) {
    Session s;
    ASSERT_TRUE(s.opened);
    TformMain& f = *s.f;
    const std::string folder = s.Folder("quake");
    // With the second modification selected, the browse must replace that command and leave the
    // one at index 0 alone.
    user::ChooseEntry(*f.cmbMod, 1);
    // One answer for each dialog, in order: a game without an extension, a cancelled dialog, and a
    // game in another folder.
    s.program.dialogs.fileAnswers = {folder + kSeparator + "glquake", std::nullopt,
                                     s.Folder("other") + kSeparator + "q.exe"};
    user::Click(*f.btnQdir);

    ASSERT_EQ(s.program.dialogs.openRequests.size(), 1u);
    const tk::OpenFileRequest& first = s.program.dialogs.openRequests[0];
    EXPECT_EQ(first.filter, "Executable files|*.exe|All files|*.*");
    EXPECT_TRUE(first.executablesInFirstFilter) << "Linux games have no extension";
    EXPECT_EQ(first.initialDir, platform::FirstBrowseFolder()) << "C:\\QUAKE\\ names no folder here";
    EXPECT_EQ(f.edtWdir->Text(), folder + kSeparator);
    // The chosen path is split behind its last separator: what comes before goes to the directory
    // field, separator included, and the file name becomes the whole command, so "-game ctf" is
    // gone.
    EXPECT_EQ(f.edtCmd->Text(), "glquake");
    EXPECT_THAT(s.program.shared.ModCmds, ElementsAre("glquake.exe", "glquake")) << "the selected one";
    EXPECT_EQ(s.program.shared.GameDir, folder + kSeparator);
    EXPECT_EQ(s.program.shared.LaunchLine, folder + kSeparator + "glquake");
    EXPECT_THAT(Pairs(s.SavedModifications(0)),
                ElementsAre(Pair{"Normal Game", "glquake.exe"}, Pair{"Catch The Flag", "glquake"}));
    s.ExpectSavedAsShown();

    const std::string browsed = s.Catalogue();
    user::Click(*f.btnQdir);
    EXPECT_EQ(s.program.dialogs.openRequests[1].initialDir, folder + kSeparator) << "the game's folder";
    EXPECT_EQ(s.Catalogue(), browsed) << "a cancelled dialog changes nothing";
    EXPECT_EQ(f.edtWdir->Text(), folder + kSeparator);
    EXPECT_EQ(f.edtCmd->Text(), "glquake");

    user::Click(*f.btnQdir);
    EXPECT_EQ(f.edtWdir->Text(), s.Folder("other") + kSeparator);
    EXPECT_EQ(f.edtCmd->Text(), "q.exe");
}

TEST(GameEditing, TheQuakeSpyBrowseStartsWhereTheLastEndedAndSavesOnlyWithTheField) {
    Session s;
    ASSERT_TRUE(s.opened);
    TformMain& f = *s.f;
    const std::string first = s.Folder("qspy") + kSeparator + "qspy";
    const std::string second = s.Folder("tools") + kSeparator + "QuakeSpy.exe";
    s.program.dialogs.fileAnswers = {first, second, std::nullopt};
    user::Click(*f.btnQspy);
    EXPECT_EQ(f.edtQSpyapp->Text(), first);
    // The folder of the chosen file is remembered at once, although the path itself isn't saved
    // yet. The next dialog starts there, and a cancelled one leaves it alone.
    EXPECT_EQ(s.program.shared.QSpyDir, s.Folder("qspy") + kSeparator);
    user::Click(*f.btnQspy);
    ASSERT_EQ(s.program.dialogs.openRequests.size(), 2u);
    EXPECT_EQ(s.program.dialogs.openRequests[1].initialDir, s.Folder("qspy") + kSeparator);
    EXPECT_EQ(f.edtQSpyapp->Text(), second);
    EXPECT_EQ(s.Catalogue(), Fixture("games.ini")) << "nothing is saved by a browse";

    user::Click(*f.btnQspy);
    EXPECT_EQ(s.program.dialogs.openRequests[2].initialDir, s.Folder("tools") + kSeparator);
    EXPECT_EQ(f.edtQSpyapp->Text(), second) << "a cancelled dialog changes nothing";
    EXPECT_EQ(s.program.shared.QSpyDir, s.Folder("tools") + kSeparator);

    // Nothing is typed here: entering the field and leaving it is enough to save the path the
    // browse put there. It is the last line of the catalogue.
    user::Click(*f.edtQSpyapp);
    s.Tab();
    EXPECT_EQ(s.CatalogueLines().back(), second);
}

TEST(GameEditing, AfterOkTheStartWindowShowsTheEditedCatalogue) {
    Session s;
    ASSERT_TRUE(s.opened);
    TformMain& f = *s.f;
    // Removing game 3 leaves four games, so the one added next gets index 4. Its modification
    // "Impel" gets index 1 behind "Normal Game". These are the numbers expected in the start
    // window and in the first two lines of the file.
    user::ChooseEntry(*f.cmbGame, 3);
    ASSERT_TRUE(s.GameMenu(*f.DelGameMenu));
    ASSERT_TRUE(s.GameMenu(*f.NewGameMenu));
    user::Type(f, "Abyss of Pandemonium");
    s.Tab();
    ASSERT_TRUE(s.ModMenu(*f.NewModMenu));
    user::Type(f, "Impel");
    s.Tab();
    user::Type(f, "abyss -game impel");
    // OK is clicked while the command is still being typed, so the click must first take the
    // command and finish the add before the window closes. "Normal Game" keeps the empty command
    // of a new game.
    user::Click(*f.btnOK);

    TdlgStart& start = *s.program.dlgStart;
    ASSERT_FALSE(f.Visible());
    EXPECT_THAT(Trimmed(start.cmbLaunchGame->Items()),
                ElementsAre("Quake", "QuakeWorld", "Hexen II", "Malice", "Abyss of Pandemonium"));
    EXPECT_EQ(start.cmbLaunchGame->ItemIndex(), 4);
    EXPECT_THAT(Trimmed(start.cmbLaunchMod->Items()), ElementsAre("Normal Game", "Impel"));
    EXPECT_EQ(start.cmbLaunchMod->ItemIndex(), 1);
    EXPECT_THAT(Pairs(s.SavedModifications(4)),
                ElementsAre(Pair{"Normal Game", ""}, Pair{"Impel", "abyss -game impel"}));
    EXPECT_EQ(s.CatalogueLines()[0], "4");
    EXPECT_EQ(s.CatalogueLines()[1], "1");

    ASSERT_TRUE(OpenSettings(s.program));
    EXPECT_EQ(f.cmbGame->ItemIndex(), 4) << "the start window's choice comes back";
    EXPECT_EQ(f.edtCmd->Text(), "abyss -game impel");
}

} // namespace
