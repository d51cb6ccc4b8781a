// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Paths.h"
#include "store/Catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::HasSubstr;

namespace {

// Checks which catalogue lines can be taken for a game's number, and that a save turns down text
// that would be mistaken for one. A catalogue is a list of lines in which a game's block begins at
// its number and the list ends at 99, so a user's text equal to such a line would shift what
// follows. The table hands lines, a selection and an edited block to RefuseMisreadBlock and
// compares the outcome with the expected refusal. The last test stands apart and covers the final
// separator of a directory.
TEST(NumberLine, OnlyTheTextsTheReadersCompareWithReadAsNumberLines) {
    for (const char* text : {"0", "1", "9", "10", "42", "98", "99"})
        EXPECT_TRUE(store::ReadsAsNumberLine(text)) << text;
    // The comparison is one of texts, so 007 or +7 can't equal a written game number, and 100 lies
    // above 99, the end of the list.
    for (const char* text :
         {"", "00", "007", "07", "100", "123", " 7", "7 ", "+7", "-1", "Quake 2", "2a", "\t2"})
        EXPECT_FALSE(store::ReadsAsNumberLine(text)) << '"' << text << '"';
}

// A save refuses a text only where the readers would take it for a boundary of the block it writes or of
// a later one, naming it; what reads as a number elsewhere is kept.
TEST(NumberLine, ASaveRefusesOnlyTextsThatWouldBeMisread) {
    // Two lines stand ahead of the first game, then each block starts with its number: 0 at index
    // 2, 1 at index 7, 2 at index 12. The 99 at index 17 closes the list.
    const std::vector<std::string> threeGames{
        "0",           "0", "0", "Quake",    "Q", "Normal Game", "q", "1",  "QW", "W",
        "Normal Game", "w", "2", "Hexen II", "H", "Normal Game", "h", "99", "S"};
    auto block = [](const std::string& name, const std::string& directory, const std::string& modification,
                    const std::string& command) {
        return store::GameBlock{name, directory, {{"Normal Game", "q"}, {modification, command}}};
    };
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        store::Selection selection;
        bool adding;
        store::GameBlock block;
        std::string refusal; // empty: the save goes through
    };
    std::vector<std::string> shadowed = threeGames;
    shadowed[6] = "2"; // game 0's command reads as game 2's number
    // What is refused depends on the block's place: 3 passes as a modification name in game 0,
    // behind which 1, 2 and 99 are looked for, but not as the name of game 2, behind which a
    // fourth game would start with 3.
    const Case cases[] = {
        {"numbers no reader looks for", threeGames, {0, 1}, false, block("7", "0", "3", "007"), ""},
        {"a smaller number in the last game",
         threeGames,
         {2, 0},
         false,
         block("Hexen II", "1", "0", "2"),
         ""},
        {"the next game's number",
         threeGames,
         {0, 0},
         false,
         block("Quake", "Q", "1", "q"),
         "\"1\" can't be used as a modification name"},
        {"a later game's number",
         threeGames,
         {0, 0},
         false,
         block("Quake", "Q", "M", "2"),
         "\"2\" can't be used as a command line"},
        {"the next number behind the last game",
         threeGames,
         {2, 0},
         false,
         block("3", "H", "M", "h"),
         "\"3\" can't be used as a game name"},
        {"99 anywhere",
         threeGames,
         {1, 0},
         false,
         block("QW", "99", "M", "w"),
         "\"99\" can't be used as a working directory: the game list reads a line holding only 99 as its "
         "end."},
        {"a stored line in front of the game's block",
         shadowed,
         {2, 0},
         false,
         block("Hexen II", "H", "M", "h"),
         "\"2\" on line 7 would be read as the start of game 2"},
        {"a stored line in front of an added game", shadowed, {3, 0}, true, block("New", "", "M", ""), ""},
        {"an added game's number stored before it",
         threeGames,
         {3, 0},
         true,
         block("New", "", "M", "4"),
         "\"4\" can't be used as a command line"},
        {"no game selected", threeGames, {-1, 0}, false, block("99", "99", "99", "99"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            store::RefuseMisreadBlock(c.lines, c.selection, c.adding, c.block);
            // Reached when nothing was thrown, so a case that expects a refusal fails here.
            EXPECT_EQ(c.refusal, "");
        } catch (const store::CatalogueError& error) {
            EXPECT_FALSE(c.refusal.empty()) << error.what();
            EXPECT_THAT(error.what(), HasSubstr(c.refusal));
        }
    }
    std::vector<std::string> threeShadowed = threeGames;
    // The added game gets number 3, so a stored 2 in game 0 passed above while a stored 3 is
    // refused.
    threeShadowed[6] = "3";
    EXPECT_THROW(store::RefuseMisreadBlock(threeShadowed, {3, 0}, true, block("New", "", "M", "")),
                 store::CatalogueError)
        << "a stored 3 in game 0 would be read as the start of a fourth game";
}

TEST(Paths, ADirectoryKeepsExactlyOneFinalSeparator) {
    // Taken from the platform, so that the same cases hold for a slash and for a backslash.
    const std::string s(1, platform::kSeparator);
    const std::pair<std::string, std::string> cases[] = {
        {"games", "games" + s},
        {"games" + s, "games" + s},
        {"games" + s + s + s, "games" + s},
        {s + s, s},
    };
    for (const auto& [directory, expected] : cases)
        EXPECT_EQ(platform::WithOneTrailingSeparator(directory), expected) << directory;
}

} // namespace
