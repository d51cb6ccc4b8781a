// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/TextFile.h"
#include "store/Catalogue.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using Lines = std::vector<std::string>;

namespace {

// Checks how text files are cut into lines and written back, with a small game catalogue as the
// main sample. The same lines are joined with different line ends, byte-order marks and trailing
// junk, and each form has to read back as this list. Further tests pin the rules for odd line
// ends, show that splitting with the ends kept loses no byte, and check that writing turns each
// end into CR LF.
const Lines kCatalogue{
    "1", "0",  "0",        "Quake",       "C:\\QUAKE\\", "Normal Game", "q.exe",
    "1", "QW", "C:\\QW\\", "Normal Game", "qw.exe",      "99",          "C:\\QSPY\\QSPY.EXE"};

const std::string kBom = "\xEF\xBB\xBF";

std::string Joined(const Lines& lines, const std::string& end) {
    std::string text;
    for (const auto& line : lines)
        text += line + end;
    return text;
}

TEST(TextFile, ReadsCataloguesAsLinuxAndWindowsEditorsWriteThem) {
    std::string noFinalEnd = Joined(kCatalogue, "\n");
    // Joined puts an end after the last line too; removing one character is enough because the end
    // here is a single LF.
    noFinalEnd.pop_back();
    const std::pair<const char*, std::string> cases[] = {
        {"CR LF", Joined(kCatalogue, "\r\n")},
        {"LF only", Joined(kCatalogue, "\n")},
        {"CR only", Joined(kCatalogue, "\r")},
        {"a byte-order mark, CR LF", kBom + Joined(kCatalogue, "\r\n")},
        {"a byte-order mark, LF only", kBom + Joined(kCatalogue, "\n")},
        {"no end after the last line", noFinalEnd},
        {"Ctrl-Z and junk behind it", Joined(kCatalogue, "\r\n") + "\x1A\r\n7\r\n"},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        TempDir dir;
        WriteBytes(dir.File("Tarvo.ini"), bytes);
        const Lines lines = store::ReadTextFile(dir.File("Tarvo.ini")).value();
        EXPECT_EQ(lines, kCatalogue);
        const store::GameList list = store::ReadGameList(lines);
        EXPECT_THAT(list.names, ElementsAre("Quake", "QW"));
        EXPECT_EQ(list.quakeSpy, "C:\\QSPY\\QSPY.EXE");
    }
}

TEST(TextFile, LineRulesAtTheEdges) {
    // CR LF counts as one end, so a\n\r\nb has one empty line between a and b, and so has a\r\rb.
    // Only a complete byte-order mark at the very start is dropped; a second one, one on a later
    // line or the first two bytes of one stay as text. Byte 1A ends the text, so nothing behind it
    // becomes a line.
    const std::pair<std::string, Lines> cases[] = {
        {"a\n\nb", {"a", "", "b"}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"a\r\rb\n", {"a", "", "b"}},
        {"\n", {""}},
        {kBom, {}},
        {kBom + kBom + "a", {kBom + "a"}},
        {"a\r\n" + kBom + "b", {"a", kBom + "b"}},
        {kBom.substr(0, 2) + "a", {kBom.substr(0, 2) + "a"}},
        {"\x1A" + kBom + "a", {}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(store::SplitLines(text), lines) << testing::PrintToString(text);
}

TEST(TextFile, SplitKeepingEndsGivesBackEveryByte) {
    // The text behind \x1A is a separate literal because b is a hexadecimal digit and would
    // otherwise be taken into the escape.
    const std::string texts[] = {
        "",           "a",   "a\r\nb\nc\rd", kBom + "a\n", "a\r\n\x1A" + std::string("b\n"),
        "\n\n\r\r\n", "a\r", "caf\xE9\r\n",
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(testing::PrintToString(text));
        const store::TextWithEnds parts = store::SplitLinesKeepingEnds(text);
        EXPECT_EQ(store::JoinLinesKeepingEnds(parts), text);
        Lines lines;
        for (const auto& line : parts.lines)
            lines.push_back(line.text);
        EXPECT_EQ(lines, store::SplitLines(text)) << "the same lines as without their ends";
    }
    const store::TextWithEnds parts = store::SplitLinesKeepingEnds(kBom + "a\r\nb\nc\rd\x1A" + "e");
    EXPECT_EQ(parts.byteOrderMark, kBom);
    // The last line has an empty end because byte 1A follows it directly; that byte itself belongs
    // to the unreadable rest, not to the line.
    EXPECT_THAT(parts.lines, ElementsAre(store::LineWithEnd{"a", "\r\n"}, store::LineWithEnd{"b", "\n"},
                                         store::LineWithEnd{"c", "\r"}, store::LineWithEnd{"d", ""}));
    EXPECT_EQ(parts.unreadable, std::string("\x1A") + "e");
}

TEST(TextFile, WritingEndsEveryLineWithCrLf) {
    TempDir dir;
    WriteBytes(dir.File("Tarvo.ini"), "0\n0\r1\r\n");
    const Lines lines = store::ReadTextFile(dir.File("Tarvo.ini")).value();
    store::WriteTextFile(dir.File("Tarvo.ini"), lines);
    EXPECT_EQ(ReadBytes(dir.File("Tarvo.ini")), "0\r\n0\r\n1\r\n");
    // An empty last string is a line of its own, so the file ends with two CR LF pairs.
    store::WriteTextFile(dir.File("Tarvo.cfg"), {"bind x", ""}, store::WriteAll, store::Flush::None);
    EXPECT_EQ(ReadBytes(dir.File("Tarvo.cfg")), "bind x\r\n\r\n");
}

} // namespace
