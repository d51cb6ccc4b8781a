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

Lines Concat(std::initializer_list<Lines> parts) {
    Lines all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

const Lines kGame0{"0", "Quake", "C:\\QUAKE\\", "Normal Game", "glquake.exe"};
const Lines kGame1{
    "1", "QuakeWorld", "C:\\QW\\", "Normal Game", "glqwcl.exe", "Fortress", "glqwcl.exe -game fortress"};
const Lines kGame2{"2", "Hexen II", "C:\\HEXEN2\\", "Normal Game", "glh2.exe"};
const Lines kEnd{"99", "C:\\QSPY\\QSPY.EXE"};
const Lines kThreeGames = Concat({{"0", "0"}, kGame0, kGame1, kGame2, kEnd});

TEST(TextLines, SplitByTheLineRules) {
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
    const Lines withCommand99 =
        Concat({{"0", "0", "0", "Q", "D", "Normal", "99", "Extra", "q -x", "1"}, kGame2, kEnd});
    const store::GameBlock block = store::ReadGameBlock(withCommand99, 0);
    ASSERT_EQ(block.modifications.size(), 2u);
    EXPECT_EQ(block.modifications[0].command, "99");
    EXPECT_EQ(block.modifications[1].command, "q -x");

    const std::string longLine(300, 'x');
    EXPECT_EQ(store::ReadGameBlock(Concat({{"0", "0", "0", "Q", longLine, "N", "c"}, kEnd}), 0).directory,
              longLine);

    const store::GameBlock missing = store::ReadGameBlock(kThreeGames, 7);
    EXPECT_EQ(missing.directory, "");
    EXPECT_TRUE(missing.modifications.empty());

    const store::GameBlock last = store::ReadGameBlock(Concat({{"0", "0"}, kGame0, kGame1}), 1);
    EXPECT_EQ(last.modifications.size(), 2u) << "the end of the lines ends the block";
}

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
    const Lines cases[] = {
        kThreeGames,
        Concat({{"0", "0"}, kGame0, {"2", "Early two", "D", "N", "c"}, kGame1, kGame2, kEnd}),
        Concat({{"0", "0", "0", "Q", "D", "1", "07", "2", "x"}, kGame1, kGame2, kEnd}),
        Concat({{"5", "1"}, kGame2, kGame0}),
        {"0", "0"},
    };
    for (const Lines& lines : cases) {
        SCOPED_TRACE(testing::PrintToString(lines));
        const auto blocks = store::ReadGameBlocks(lines, 9);
        ASSERT_EQ(blocks.size(), 9u);
        for (int g = 0; g < 9; ++g)
            EXPECT_TRUE(blocks[std::size_t(g)] == store::ReadGameBlock(lines, g)) << "game " << g;
    }
}

TEST(Catalogue, SelectionLinesMustBeWholeNumbers) {
    EXPECT_EQ(store::ReadSelection({"-1", "12"}, "x").game, -1);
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

TEST(Catalogue, DeleteRenumbersTheGamesBehind) {
    EXPECT_EQ(
        store::DeleteGame(kThreeGames, 1),
        Concat({{"0", "0"}, kGame0, {"1", "Hexen II", "C:\\HEXEN2\\", "Normal Game", "glh2.exe"}, kEnd}));
    EXPECT_EQ(store::DeleteGame(kThreeGames, 2), Concat({{"1", "0"}, kGame0, kGame1, kEnd}));
}

TEST(Catalogue, AFailedWriteLeavesTheOldCatalogueWhole) {
    TempDir dir;
    const std::string path = dir.File("Tarvo.ini");
    store::WriteTextFile(path, kThreeGames);
    const std::string before = ReadBytes(path);
    auto failAfter20 = [](std::ostream& out, const std::string& bytes) {
        out.write(bytes.data(), 20);
        return false;
    };
    EXPECT_THROW(store::WriteTextFile(path, store::DeleteGame(kThreeGames, 1), failAfter20),
                 platform::IoError);
    EXPECT_EQ(ReadBytes(path), before);
}

} // namespace

namespace {

TEST(Catalogue, ASaveWithNoGameSelectedKeepsEveryBlock) {
    const Lines lines = Concat({{"7", "0"}, kGame0, kGame1, kEnd});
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
    for (const auto& [text, excerpt] : cases)
        EXPECT_EQ(store::Excerpt(text), excerpt) << text.substr(0, 80);
}

} // namespace
