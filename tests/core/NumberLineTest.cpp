// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Paths.h"
#include "store/Catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::HasSubstr;

namespace {

TEST(NumberLine, OnlyTheTextsTheReadersCompareWithReadAsNumberLines) {
    for (const char* text : {"0", "1", "9", "10", "42", "98", "99"})
        EXPECT_TRUE(store::ReadsAsNumberLine(text)) << text;
    for (const char* text :
         {"", "00", "007", "07", "100", "123", " 7", "7 ", "+7", "-1", "Quake 2", "2a", "\t2"})
        EXPECT_FALSE(store::ReadsAsNumberLine(text)) << '"' << text << '"';
}

TEST(NumberLine, ABlockHoldingOneIsRefusedNamingTheTextAndItsPlace) {
    const store::GameBlock good{"Quake 2", "007", {{"Normal Game", "quake2"}, {" 7", "q2 -game 7"}}};
    EXPECT_NO_THROW(store::RefuseNumberLines(good));
    struct Case {
        store::GameBlock block;
        const char* message;
    };
    const Case cases[] = {
        {{"3", "D", {{"N", "q"}}}, "\"3\" can't be used as a game name"},
        {{"Q", "0", {{"N", "q"}}}, "\"0\" can't be used as a working directory"},
        {{"Q", "D", {{"N", "q"}, {"2", "q"}}}, "\"2\" can't be used as a modification name"},
        {{"Q", "D", {{"N", "q"}, {"M", "99"}}},
         "\"99\" can't be used as a command line: the game list reads a line holding only 99 as its end."},
    };
    for (const auto& c : cases) {
        try {
            store::RefuseNumberLines(c.block);
            ADD_FAILURE() << c.message;
        } catch (const store::CatalogueError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
}

TEST(Paths, ADirectoryKeepsExactlyOneFinalSeparator) {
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
