// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Catalogue.h"
#include "platform/IoError.h"
#include "store/Excerpt.h"
#include "store/TextFile.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Lines = std::vector<std::string>;

namespace {

// Parts are copied in the order given, so one constant can stand in several catalogues and a block
// can be written in place between them.
Lines Concat(std::initializer_list<Lines> parts) {
    Lines all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A block is its number line, the name, the directory, then pairs of modification name and
// command. With one pair it is five lines long; the position arithmetic further down counts on
// that length.
const Lines kGame0{"0", "Quake", "C:\\QUAKE\\", "Normal Game", "glquake.exe"};
// Two pairs make this block seven lines, so a reader that stepped five lines from game to game
// would miss the number line of the next one.
const Lines kGame1{
    "1", "QuakeWorld", "C:\\QW\\", "Normal Game", "glqwcl.exe", "Fortress", "glqwcl.exe -game fortress"};
const Lines kGame2{"2", "Hexen II", "C:\\HEXEN2\\", "Normal Game", "glh2.exe"};
const Lines kEnd{"99", "C:\\QSPY\\QSPY.EXE"};
// Two selection lines, game then modification, precede the blocks. That puts the number lines of
// the games at indexes 2, 7 and 14 and the terminator at 19, of 21 lines. The constant must stay
// below the ones it joins, since they are initialised in the order they are written.
const Lines kThreeGames = Concat({{"0", "0"}, kGame0, kGame1, kGame2, kEnd});

TEST(TextLines, SplitByTheLineRules) {
    // CR LF, a lone CR and a lone LF each end one line, and a line end closing the text opens no
    // further line. So "a\r\r\nb" gives "a", an empty line and "b": the first CR ends "a", the CR
    // LF ends the empty line. Byte 1A ends the text. Its literal is broken in two because the "b"
    // behind it would otherwise be read as a digit of the hex escape.
    const std::pair<std::string, Lines> cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\nb\r\n", {"a", "b"}},
        {"a\r\n\x1A"
         "b\r\n",
         {"a"}},
        {"", {}},
        {"\r\n", {""}},
        {"a\r\n\r\n", {"a", ""}},
        {"a\r\r\nb", {"a", "", "b"}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(store::SplitLines(text), lines) << text;
    // Joining puts CR LF behind every line, the last one too, and leaves a line break inside a
    // line as it is. "b\n" therefore becomes two line ends in a row and would be split back into
    // "b" and an empty line.
    EXPECT_EQ(store::JoinLines({"a", "", "b\n"}), "a\r\n\r\nb\n\r\n");
    const std::string longLine(300, 'q');
    EXPECT_EQ(store::SplitLines(store::JoinLines({longLine})), Lines{longLine});
}

TEST(Catalogue, TheExampleReadsAsItsTableSays) {
    const Lines lines = *store::ReadTextFile(TARVO_TEST_DATA "/example.ini");
    const store::GameList list = store::ReadGameList(lines);
    EXPECT_THAT(list.names, ElementsAre("First game", "Second game"));
    EXPECT_EQ(list.quakeSpy, "C:\\QSPY\\QSPY.EXE");
    const store::GameBlock first = store::ReadGameBlock(lines, 0);
    EXPECT_EQ(first.directory, "C:\\GAMES\\FIRST\\");
    // An assertion that stops the test, because the next lines index the second modification.
    ASSERT_EQ(first.modifications.size(), 2u);
    EXPECT_EQ(first.modifications[1].name, "Extra");
    EXPECT_EQ(first.modifications[1].command, "first.exe -extra");
    const store::Selection selection = store::ReadSelection(lines, "example.ini");
    EXPECT_EQ(selection.game, 1);
    EXPECT_EQ(selection.modification, 0);
}

struct ListCase {
    const char* what;
    Lines lines;
    std::vector<std::string> names;
    // Empty optional and empty text differ: nullopt means that no terminator was found, "" that
    // the terminator has no line behind it.
    std::optional<std::string> quakeSpy;
};

TEST(Catalogue, GameListFindsBoundariesOnlyWhereItLooks) {
    const ListCase cases[] = {
        {"line 3 is never compared",
         Concat({{"0", "0", "junk"}, Lines(kGame0.begin() + 1, kGame0.end()), kEnd}),
         {"Quake"},
         "C:\\QSPY\\QSPY.EXE"},
        {"a command line 99 ends the list",
         Concat({{"0", "0", "0", "Q", "D", "Normal", "99", "1", "W"}, kEnd}),
         {"Q"},
         "1"},
        {"a modification called 2 is taken for game 2",
         Concat({{"0", "0"}, kGame0, {"1", "QW", "D", "Normal", "qw.exe", "2", "ctf.exe"}, kGame2, kEnd}),
         {"Quake", "QW", "ctf.exe"},
         "C:\\QSPY\\QSPY.EXE"},
        {"a missing terminator ends the list at the end of the lines",
         Concat({{"0", "0"}, kGame0, kGame1}),
         {"Quake", "QuakeWorld"},
         std::nullopt},
        {"a terminator as the last line gives an empty QuakeSpy line",
         Concat({{"0", "0"}, kGame0, {"99"}}),
         {"Quake"},
         ""},
        {"too short for a game", {"0", "0"}, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const store::GameList list = store::ReadGameList(c.lines);
        EXPECT_EQ(list.names, c.names);
        EXPECT_EQ(list.quakeSpy, c.quakeSpy);
    }
}

TEST(Catalogue, GameBlockComparesEveryLineButNoCommand) {
    // The same command "99" that ends the list read above stays a command here, because a block is
    // read in pairs and only the line in a name's place can end it. The "1" behind "q -x" stands
    // in such a place and closes the block.
    const Lines withCommand99 =
        Concat({{"0", "0", "0", "Q", "D", "Normal", "99", "Extra", "q -x", "1"}, kGame2, kEnd});
    const store::GameBlock block = store::ReadGameBlock(withCommand99, 0);
    ASSERT_EQ(block.modifications.size(), 2u);
    EXPECT_EQ(block.modifications[0].command, "99");
    EXPECT_EQ(block.modifications[1].command, "q -x");

    const std::string longLine(300, 'x');
    EXPECT_EQ(store::ReadGameBlock(Concat({{"0", "0", "0", "Q", longLine, "N", "c"}, kEnd}), 0).directory,
              longLine);

    // A game the catalogue does not hold gives an empty block, not an error.
    const store::GameBlock missing = store::ReadGameBlock(kThreeGames, 7);
    EXPECT_EQ(missing.directory, "");
    EXPECT_TRUE(missing.modifications.empty());

    const store::GameBlock last = store::ReadGameBlock(Concat({{"0", "0"}, kGame0, kGame1}), 1);
    EXPECT_EQ(last.modifications.size(), 2u) << "the end of the lines ends the block";
}

// Modifications are compared as ordered name and command pairs, so the same pairs in another order
// count as different. The operator lives in this unnamed namespace, where argument-dependent
// lookup from inside EXPECT_EQ would not find it; a direct == in this file does.
bool operator==(const store::GameBlock& a, const store::GameBlock& b) {
    const auto pairs = [](const store::GameBlock& block) {
        std::vector<std::pair<std::string, std::string>> all;
        for (const auto& m : block.modifications)
            all.emplace_back(m.name, m.command);
        return all;
    };
    return a.name == b.name && a.directory == b.directory && pairs(a) == pairs(b);
}

// Every game's block read in one pass is the block read alone, in catalogues whose number lines stand
// where a block would not put them too.
TEST(Catalogue, AllBlocksAtOnceAreEachBlockReadAlone) {
    // The expected side is the single read itself, so these cases check that both readers agree,
    // not what a block holds. They put a number ahead of its turn, numbers in the places of names
    // and commands, games in falling order without a terminator, and no game at all.
    const Lines cases[] = {
        kThreeGames,
        Concat({{"0", "0"}, kGame0, {"2", "Early two", "D", "N", "c"}, kGame1, kGame2, kEnd}),
        Concat({{"0", "0", "0", "Q", "D", "1", "07", "2", "x"}, kGame1, kGame2, kEnd}),
        Concat({{"5", "1"}, kGame2, kGame0}),
        {"0", "0"},
    };
    for (const Lines& lines : cases) {
        SCOPED_TRACE(testing::PrintToString(lines));
        // Nine is more than the numbers used in these cases, so blocks of absent games are
        // compared as well.
        const auto blocks = store::ReadGameBlocks(lines, 9);
        ASSERT_EQ(blocks.size(), 9u);
        for (int g = 0; g < 9; ++g)
            EXPECT_TRUE(blocks[std::size_t(g)] == store::ReadGameBlock(lines, g)) << "game " << g;
    }
}

TEST(Catalogue, SelectionLinesMustBeWholeNumbers) {
    EXPECT_EQ(store::ReadSelection({"-1", "12"}, "x").game, -1);
    // Refused are a word, an empty line, a number with a space behind it and a missing second
    // line. A negative number passes, since -1 stands for no selection.
    for (const Lines& bad : {Lines{"one", "0"}, Lines{"0", ""}, Lines{"1 ", "0"}, Lines{"0"}}) {
        try {
            store::ReadSelection(bad, "/games/Tarvo.ini");
            ADD_FAILURE() << "accepted " << bad[0];
        } catch (const store::CatalogueError& error) {
            EXPECT_THAT(error.what(), HasSubstr("/games/Tarvo.ini line"));
        }
    }
    try {
        store::ReadSelection({"0", "x2"}, "Tarvo.ini");
    } catch (const store::CatalogueError& error) {
        EXPECT_STREQ(error.what(), "Tarvo.ini line 2 is not a whole number: \"x2\"");
    }
}

struct SaveCase {
    const char* what;
    Lines before;
    // A GameBlock carries no number, so the selected game also decides which block is replaced and
    // what number line is written.
    store::Selection selection;
    bool adding;
    store::GameBlock block;
    Lines after;
};

TEST(Catalogue, SaveReplacesOnlyTheSelectionTheGameAndTheQuakeSpyLine) {
    const store::GameBlock newQw{"QuakeWorld", "D:\\QW\\", {{"Normal Game", "qw.exe"}}};
    const store::GameBlock newHexen{
        "Hexen II", "D:\\H2\\", {{"Normal Game", "h2.exe"}, {"Portals", "h2.exe -portals"}}};
    const store::GameBlock added{"New", "", {{"Normal Game", ""}}};
    // The block is replaced as a whole, whatever its length: in the first case seven lines of
    // QuakeWorld become five and the catalogue shrinks from 21 lines to 19. The QuakeSpy path only
    // replaces a line already behind the terminator. Where 99 is the last line, or is absent, "QS"
    // is not written.
    const SaveCase cases[] = {
        {"second of three",
         kThreeGames,
         {1, 0},
         false,
         newQw,
         Concat({{"1", "0"},
                 kGame0,
                 {"1", "QuakeWorld", "D:\\QW\\", "Normal Game", "qw.exe"},
                 kGame2,
                 {"99", "QS"}})},
        {"last of three",
         kThreeGames,
         {2, 1},
         false,
         newHexen,
         Concat({{"2", "1"},
                 kGame0,
                 kGame1,
                 {"2", "Hexen II", "D:\\H2\\", "Normal Game", "h2.exe", "Portals", "h2.exe -portals", "99",
                  "QS"}})},
        {"the only game",
         Concat({{"0", "0"}, kGame0, kEnd}),
         {0, 0},
         false,
         {"Quake", "E:\\", {{"Normal Game", "q"}}},
         {"0", "0", "0", "Quake", "E:\\", "Normal Game", "q", "99", "QS"}},
        {"adding a fourth",
         kThreeGames,
         {3, 0},
         true,
         added,
         Concat({{"3", "0"}, kGame0, kGame1, kGame2, {"3", "New", "", "Normal Game", "", "99", "QS"}})},
        {"a game without its number line goes in front of the terminator",
         Concat({{"0", "0"}, kGame0, kEnd}),
         {1, 0},
         false,
         newQw,
         Concat({{"1", "0"}, kGame0, {"1", "QuakeWorld", "D:\\QW\\", "Normal Game", "qw.exe", "99", "QS"}})},
        {"without a terminator it goes at the end",
         Concat({{"0", "0"}, kGame0}),
         {1, 0},
         false,
         newQw,
         Concat({{"1", "0"}, kGame0, {"1", "QuakeWorld", "D:\\QW\\", "Normal Game", "qw.exe"}})},
        {"a terminator as the last line",
         Concat({{"0", "0"}, kGame0, {"99"}}),
         {0, 0},
         false,
         {"Quake", "", {{"N", "q"}}},
         {"0", "0", "0", "Quake", "", "N", "q", "99"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(store::SaveGame(c.before, c.selection, c.adding, c.block, "QS"), c.after);
    }
}

// Games numbered as another program would write them: "Game 7" in "C:\G7\" for each id, numbered by place.
Lines NumberedGames(const std::vector<int>& ids, const Lines& selection = {"0", "0"},
                    const Lines& end = kEnd) {
    Lines lines = selection;
    for (std::size_t g = 0; g < ids.size(); ++g) {
        const std::string id = std::to_string(ids[g]);
        // The number line follows the place and the texts follow the id, so ids 0, 2 give "1"
        // above "Game 2". That is how a test sees that a deletion renumbers a game yet leaves its
        // texts alone.
        lines.insert(lines.end(),
                     {std::to_string(g), "Game " + id, "C:\\G" + id + "\\", "Normal Game", "g.exe"});
    }
    lines.insert(lines.end(), end.begin(), end.end());
    return lines;
}

std::vector<int> Ids(int count) {
    // A negative count is raised to 0 before the conversion, which would otherwise turn it into a
    // huge size.
    std::vector<int> ids(std::size_t(std::max(count, 0)));
    for (int g = 0; g < count; ++g)
        ids[std::size_t(g)] = g;
    return ids;
}

// The names of the first count games of NumberedGames lines, whatever they read.
std::vector<std::string> NamesIn(const Lines& lines, int count) {
    std::vector<std::string> names;
    for (int g = 0; g < count; ++g)
        names.push_back(lines[std::size_t(3 + 5 * g)]);
    return names;
}

// Odd texts in a well-formed catalogue of 99 games: numbers as a name, a directory and commands, and a
// QuakeSpy line reading "99".
Lines OddNinetyNine() {
    Lines lines = NumberedGames(Ids(99), {"0", "0"}, {"99", "99"});
    // The number line of game 50 is index 252 and that of game 98 is index 492. The last change
    // falls on index 496, the command directly in front of the terminator at 497.
    const std::size_t game50 = 2 + 50 * 5;
    const std::size_t game98 = 2 + 98 * 5;
    lines[game50 + 1] = "100";
    lines[game50 + 2] = "120";
    lines[game98 + 2] = "99x";
    lines[game98 + 4] = "100";
    return lines;
}

struct MoreGamesCase {
    const char* what;
    Lines lines;
    bool more;
    int listed;
    std::optional<std::string> quakeSpy;
};

TEST(Catalogue, TheLine99BehindThe99thGameNumbersAGameWhenAGameBlockFollowsIt) {
    const std::string qs = kEnd[1];
    // Games count from 0, so the 100th has the number 99, the same text as the terminator. Here
    // four empty lines and a further 99 follow it, which makes it a game even though it has no
    // name.
    const Lines hundredthUnnamed = NumberedGames(Ids(99), {"0", "0"}, {"99", "", "", "", "", "99", qs});
    // What follows the first 99 decides. The stray lines case has three lines behind it and stays
    // at 99 games; 100 games without a terminator has four, a full block, and counts as more.
    const MoreGamesCase cases[] = {
        {"98 games", NumberedGames(Ids(98)), false, 98, qs},
        {"99 games", NumberedGames(Ids(99)), false, 99, qs},
        {"100 games", NumberedGames(Ids(100)), true, 99, qs},
        {"120 games", NumberedGames(Ids(120)), true, 99, qs},
        {"99 games with odd texts", OddNinetyNine(), false, 99, "99"},
        {"99 games and stray lines behind the QuakeSpy line",
         NumberedGames(Ids(99), {"0", "0"}, {"99", qs, "", "x"}), false, 99, qs},
        {"a 100th game of empty lines", hundredthUnnamed, true, 99, qs},
        {"100 games without a terminator", NumberedGames(Ids(100), {"0", "0"}, {}), true, 99, std::nullopt},
        {"99 games without a terminator", NumberedGames(Ids(99), {"0", "0"}, {}), false, 99, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(store::HoldsMoreGames(c.lines), c.more);
        const store::GameList list = store::ReadGameList(c.lines);
        EXPECT_EQ(list.names, NamesIn(c.lines, c.listed)) << "the first 99 are listed as they are";
        EXPECT_EQ(list.quakeSpy, c.quakeSpy) << "the QuakeSpy line is the one behind the last game";
    }
}

// The number after the last of 99 games reads as the terminator, which stays.
TEST(Catalogue, DeleteKeepsTheTerminatorBehind99Games) {
    for (const int games : {98, 99}) {
        // The games tried are one near the front, one in the middle and the last. Behind the last
        // of 99 comes the 99 itself, which would turn into 98 if every number behind the deleted
        // game were lowered.
        for (const int g : {3, 50, games - 1}) {
            SCOPED_TRACE(std::to_string(g) + " of " + std::to_string(games));
            std::vector<int> kept = Ids(games);
            kept.erase(kept.begin() + g);
            const Lines after = store::DeleteGame(NumberedGames(Ids(games)), g);
            // The selection moves to the game in front of the deleted one, with its first
            // modification: deleting game 3 selects 2, and the former game 4 now stands under
            // number 3.
            EXPECT_EQ(after, NumberedGames(kept, {std::to_string(g - 1), "0"}));
            EXPECT_EQ(store::ReadGameList(after).quakeSpy, kEnd[1]);
        }
    }
}

TEST(Catalogue, DeleteRenumbersTheGamesBehind) {
    EXPECT_EQ(
        store::DeleteGame(kThreeGames, 1),
        Concat({{"0", "0"}, kGame0, {"1", "Hexen II", "C:\\HEXEN2\\", "Normal Game", "glh2.exe"}, kEnd}));
    // Behind the last game there is nothing to renumber, and only its block and the selection
    // change.
    EXPECT_EQ(store::DeleteGame(kThreeGames, 2), Concat({{"1", "0"}, kGame0, kGame1, kEnd}));
}

TEST(Catalogue, AFailedWriteLeavesTheOldCatalogueWhole) {
    TempDir dir;
    const std::string path = dir.File("Tarvo.ini");
    store::WriteTextFile(path, kThreeGames);
    const std::string before = ReadBytes(path);
    // This writer stands in for a disk that fails midway: it puts out 20 bytes and reports
    // failure. Had they gone into the catalogue itself, the file would now end inside the first
    // game's directory.
    auto failAfter20 = [](std::ostream& out, const std::string& bytes) {
        out.write(bytes.data(), 20);
        return false;
    };
    EXPECT_THROW(store::WriteTextFile(path, store::DeleteGame(kThreeGames, 1), failAfter20),
                 platform::IoError);
    // Raw bytes are compared, so a changed line end would show too.
    EXPECT_EQ(ReadBytes(path), before);
}

} // namespace

namespace {

TEST(Catalogue, ASaveWithNoGameSelectedKeepsEveryBlock) {
    const Lines lines = Concat({{"7", "0"}, kGame0, kGame1, kEnd});
    // The name and directory occur nowhere in the catalogue, so a block written by mistake would
    // show up in the result.
    const store::GameBlock block{"Window name", "D:\\", {{"Normal Game", "x.exe"}}};
    const Lines saved = store::SaveGame(lines, {-1, -1}, false, block, "D:\\QSPY.EXE");
    EXPECT_EQ(saved, Concat({{"-1", "-1"}, kGame0, kGame1, {"99", "D:\\QSPY.EXE"}}));
    EXPECT_EQ(store::SaveGame({"7", "0", "0", "Quake"}, {-1, 0}, false, block, "Q"),
              (Lines{"-1", "0", "0", "Quake"}))
        << "without a terminator nothing takes the QuakeSpy path";
    EXPECT_EQ(store::SaveGame(lines, {-1, -1}, true, block, "D:\\QSPY.EXE"), saved)
        << "a game being added with none selected writes no block numbered -1";
}

TEST(Excerpt, QuotesAShortReadablePart) {
    // The limit is 60 characters, not bytes: in the last case 59 x and one two-byte character are
    // kept, 61 bytes, and the cut does not split a character. Exactly 60 get no dots. A lone E9,
    // which is not valid UTF-8, passes unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"two", "two"},
        {"\xEF\xBB\xBF"
         "0",
         "<BOM>0"},
        {"a\rb\nc\td\x01\x7F", "a\\rb\\nc\\td\\x01\\x7F"},
        {"Caf\xC3\xA9", "Caf\xC3\xA9"},
        {"Caf\xE9", "Caf\xE9"},
        {std::string(60, 'x'), std::string(60, 'x')},
        {std::string(61, 'x'), std::string(60, 'x') + "..."},
        {std::string(10'000'000, '7'), std::string(60, '7') + "..."},
        {std::string(59, 'x') + "\xC3\xA9\xC3\xA9", std::string(59, 'x') + "\xC3\xA9..."},
    };
    // The failure message is cut to 80 bytes, or the case of ten million digits would be printed
    // whole.
    for (const auto& [text, excerpt] : cases)
        EXPECT_EQ(store::Excerpt(text), excerpt) << text.substr(0, 80);
}

} // namespace
