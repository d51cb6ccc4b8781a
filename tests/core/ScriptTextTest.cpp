// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/BatchFile.h"
#include "output/ConsoleScript.h"
#include "output/OldSettingsBlock.h"
#include "support/TempDir.h"

#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using Lines = std::vector<std::string>;

namespace {

// Checks the texts written for the game: console scripts, batch files, the game's command line
// inside a batch file, and a text with an old settings block taken out. Whole lines or byte
// strings are compared, because blanks, quotes and line ends carry meaning there. Console tests
// that need game settings start from the ones made here, in which the two resolutions are filled
// in and the rest keep their defaults. The BatchCommand tests put real files on disk, since the
// program's path has to be found within an unquoted line.
output::GameSettings Plain() {
    output::GameSettings s;
    s.environmentMip = "0";
    s.playerMip = "1";
    return s;
}

TEST(ConsoleScript, AllOffGivesTheTenFixedLines) {
    // ElementsAre also fixes order and count, so an added, dropped or moved line fails here. Two
    // switches read the other way round: with realLight and clearZBuffer off, gl_flashblend and
    // gl_ztrick are 1.
    EXPECT_THAT(output::GameLines(Plain()),
                ElementsAre("r_drawviewmodel 0", "crosshair 0", "m_filter 0", "gl_picmip 0", "gl_playermip 1",
                            "gl_texturemode GL_NEAREST", "gl_flashblend 1", "gl_polyblend 0", "gl_ztrick 1",
                            "gl_keeptjunctions 0"));
}

TEST(ConsoleScript, EveryTextureModeCombination) {
    const std::tuple<bool, bool, const char*> cases[] = {
        {true, true, "gl_texturemode GL_LINEAR_MIPMAP_NEAREST"},
        {false, true, "gl_texturemode GL_NEAREST_MIPMAP_NEAREST"},
        {true, false, "gl_texturemode GL_LINEAR"},
        {false, false, "gl_texturemode GL_NEAREST"},
    };
    for (const auto& [bilinear, mipmap, line] : cases) {
        output::GameSettings s = Plain();
        s.bilinear = bilinear;
        s.mipmap = mipmap;
        const Lines lines = output::GameLines(s);
        // The texture mode must be set once: a second line would override the first when the
        // console runs the script, and Contains alone would not notice it.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](auto& l) { return l.starts_with("gl_texturemode"); }),
                  1);
        EXPECT_THAT(lines, Contains(line));
    }
}

struct LineCase {
    const char* what;
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    void (*change)(output::GameSettings&);
    Lines present;
    Lines absent;
};

// What an empty text does depends on its setting: water with an empty opacity still writes
// r_wateralpha with nothing behind it, while an empty sensitivity leaves its line out. A
// sensitivity of one blank counts as filled and gives two blanks in a row.
TEST(ConsoleScript, OptionalAndTextLines) {
    const LineCase cases[] = {
        {"effects off give no line",
         [](output::GameSettings&) {},
         {},
         {"r_shadows 0", "r_shadows 1", "r_wateralpha 0.7", "r_mirroralpha 0.3"}},
        {"effects on",
         [](output::GameSettings& s) {
             s.shadows = s.water = s.mirrors = true, s.waterAlpha = "0.7", s.mirrorAlpha = "0.3";
         },
         {"r_shadows 1", "r_wateralpha 0.7", "r_mirroralpha 0.3"},
         {}},
        {"water with an empty opacity",
         [](output::GameSettings& s) { s.water = true; },
         {"r_wateralpha "},
         {}},
        {"an empty environment resolution",
         [](output::GameSettings& s) { s.environmentMip = ""; },
         {"gl_picmip "},
         {}},
        {"empty sensitivity", [](output::GameSettings& s) { s.sensitivity = ""; }, {}, {"sensitivity "}},
        {"blank sensitivity", [](output::GameSettings& s) { s.sensitivity = " "; }, {"sensitivity  "}, {}},
        {"the switches on",
         [](output::GameSettings& s) {
             s.weapon = s.crosshair = s.filteredMouse = s.realLight = s.paletteShift = s.clearZBuffer = true;
             s.colinearVertexes = true;
         },
         {"r_drawviewmodel 1", "crosshair 1", "m_filter 1", "gl_flashblend 0", "gl_polyblend 1",
          "gl_ztrick 0", "gl_keeptjunctions 1"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case changes a fresh copy, so nothing carries over from the case before.
        output::GameSettings s = Plain();
        c.change(s);
        const Lines lines = output::GameLines(s);
        for (const auto& line : c.present)
            EXPECT_THAT(lines, Contains(line));
        for (const auto& line : c.absent)
            EXPECT_THAT(lines, Not(Contains(line)));
    }
}

TEST(ConsoleScript, QuakeWorldLines) {
    // The empty latency and rate leave their lines out, so three of the five lines remain. In the
    // second call a latency of one blank counts as filled, hence the two blanks after pushlatency.
    EXPECT_THAT(output::QuakeWorldLines({false, false, "", "", false}),
                ElementsAre("cl_sbar 0", "cl_hudswap 0", "cl_predict_players 0"));
    EXPECT_THAT(
        output::QuakeWorldLines({true, true, " ", "2500", true}),
        ElementsAre("cl_sbar 1", "cl_hudswap 1", "pushlatency  ", "rate 2500", "cl_predict_players 1"));
}

TEST(ConsoleScript, OnlyTheQuakeWorldClientsScriptCarriesTheQuakeWorldLines) {
    const output::QuakeWorldSettings qw{true, false, "-50", "", false};
    Lines expected{"echo \"Tarvo setting variables...\""};
    for (const auto& line : output::GameLines(Plain()))
        expected.push_back(line);
    // Built from a copy taken before the QuakeWorld lines are added: in the other clients' script
    // the closing echo follows right after the game lines.
    const Lines other = [&] {
        Lines l = expected;
        l.push_back("echo \"Done!\"");
        return l;
    }();
    for (const auto& line : output::QuakeWorldLines(qw))
        expected.push_back(line);
    expected.push_back("echo \"Done!\"");
    // Client 1 is the QuakeWorld one; 0 and 2 are given the same qw and must ignore it.
    EXPECT_EQ(output::ConsoleScript(1, Plain(), qw), expected);
    EXPECT_EQ(output::ConsoleScript(0, Plain(), qw), other);
    EXPECT_EQ(output::ConsoleScript(2, Plain(), qw), other);
    EXPECT_EQ(output::ScriptName(1), "Tarvow.cfg");
    EXPECT_EQ(output::ScriptName(3), "Tarvo.cfg");
}

TEST(BatchFile, LayoutAndCallText) {
    // The nine placeholders hand on what the batch file was called with, and +exec names the
    // script that belongs to the same client number.
    EXPECT_THAT(output::BatchFile(1, {"SET SST_GRXCLK=50"}, "C:\\QW\\glqwcl.exe -window"),
                ElementsAre("", "rem -- Tarvo batchfile --", "", "SET SST_GRXCLK=50", "",
                            "C:\\QW\\glqwcl.exe -window %1 %2 %3 %4 %5 %6 %7 %8 %9 +exec Tarvow.cfg"));
    EXPECT_EQ(output::BatchFile(0, {}, "D:\\").back(), "D:\\ %1 %2 %3 %4 %5 %6 %7 %8 %9 +exec Tarvo.cfg");
    EXPECT_EQ(output::BatchName(1), "Tarvow.bat");
    EXPECT_EQ(output::BatchName(2), "Tarvo.bat");
}

TEST(ConsoleScript, ACrOrLfInATextStaysOnItsLine) {
    output::GameSettings game = Plain();
    game.sensitivity = "3\nquit";
    game.environmentMip = "0\r\n";
    // A CR and an LF each turn into a blank of their own, so "0\r\n" ends in two blanks. A line
    // break let through would start a console command of its own, such as the quit in the
    // sensitivity.
    const Lines script = output::ConsoleScript(1, game, {false, false, "", "25\r00", false});
    EXPECT_THAT(script, Contains("sensitivity 3 quit"));
    EXPECT_THAT(script, Contains("gl_picmip 0  "));
    EXPECT_THAT(script, Contains("rate 25 00"));
    // The opening echo, the game lines, four QuakeWorld lines (the empty latency gives none) and
    // the closing echo.
    EXPECT_EQ(script.size(), 1 + output::GameLines(game).size() + 4 + 1) << "no line more";
}

TEST(BatchFile, ACrOrLfInATextStaysOnItsLine) {
    // Covers both kinds of text in the file: the CR ending the SET line becomes a trailing blank,
    // the LF inside the command line a separating one.
    const Lines batch = output::BatchFile(0, {"SET SST_SCREENREFRESH=60\r"}, "C:\\QUAKE\\glquake\n-game ctf");
    EXPECT_THAT(batch,
                ElementsAre("", "rem -- Tarvo batchfile --", "", "SET SST_SCREENREFRESH=60 ", "",
                            "C:\\QUAKE\\glquake -game ctf %1 %2 %3 %4 %5 %6 %7 %8 %9 +exec Tarvo.cfg"));
}

// Game folders with and without blanks; the program is there only where the case says so.
class BatchCommand : public ::testing::Test {
protected:
    void AddProgram(const std::string& path) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        WriteBytes(path, "#!/bin/sh\n");
        // Marked executable, so that the file is one the system could start.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }

    // Declared before root, which is initialised from it; members are built in the order of their
    // declaration.
    TempDir dir;
    const std::string root = dir.Dir();
};

// A blank makes an unquoted line ambiguous, so the files on disk decide where the program's path
// ends. With both my and my games/glquake there, the line for the second resolves to my, whose
// path holds no blank, and stays unquoted. An operator such as & also calls for quotes, and a % in
// the program's path is doubled because a batch file would read it as the start of a variable.
TEST_F(BatchCommand, TheProgramsPathIsQuotedWhenItHoldsABlank) {
    const struct {
        const char* what;
        std::vector<std::string> programs;
        std::string gameLine;
        std::string batchLine;
    } cases[] = {
        {"a blank in the folder",
         {"Hexen 2/glh2"},
         root + "Hexen 2/glh2 -game portals",
         "\"" + root + "Hexen 2/glh2\" -game portals"},
        {"a blank in the program's name",
         {"my games/gl quake"},
         root + "my games/gl quake",
         "\"" + root + "my games/gl quake\""},
        {"no blank", {"quake/glquake"}, root + "quake/glquake -game ctf", root + "quake/glquake -game ctf"},
        {"an operator and a % in the folder",
         {"q&a%/glquake"},
         root + "q&a%/glquake -x",
         "\"" + root + "q&a%%/glquake\" -x"},
        {"a % in a quoted path",
         {"100%/glquake"},
         "\"" + root + "100%/glquake\"",
         "\"" + root + "100%%/glquake\""},
        {"no program there: as the start would try it",
         {},
         root + "Hexen 2/glh2 -game portals",
         root + "Hexen 2/glh2 -game portals"},
        {"a shorter prefix is the program",
         {"my", "my games/glquake"},
         root + "my games/glquake",
         root + "my games/glquake"},
        {"already quoted",
         {"Hexen 2/glh2"},
         "\"" + root + "Hexen 2/glh2\" -x",
         "\"" + root + "Hexen 2/glh2\" -x"},
        {"an empty line", {}, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& program : c.programs)
            AddProgram(root + program);
        EXPECT_EQ(output::BatchCommandLine(c.gameLine, platform::FindNamedProgram(c.gameLine),
                                           output::BatchOptions({})),
                  c.batchLine);
        // Removed so that the next case finds just its own programs: glh2 left over from the first
        // case would get the line of the "no program there" case quoted. The folders stay.
        for (const auto& program : c.programs)
            std::filesystem::remove(root + program);
    }
}

// Outside quotes cmd takes > & | < ^ as special, so each gets a caret there; between quotes a
// caret would stay as text, so none is added. Quotes count from the start of the whole line: in
// "+map e1m1 the open quote reaches the heap size and its > stays bare, whereas ^" opens nothing
// and the > gets its caret. A % is doubled instead, since a caret does not escape it in a batch
// file.
TEST_F(BatchCommand, TheHeapSizeIsWrittenForCmdToTakeAsTyped) {
    // With this file there, the line for Hexen 2/glh2 gains quotes, which are closed again before
    // the heap size.
    AddProgram(root + "Hexen 2/glh2");
    const struct {
        const char* heapSize;
        std::string gameLine;
        std::string options;
    } cases[] = {
        {"16384>x", root + "quake/glquake", " -heapsize 16384^>x"},
        {"16384&echo X", root + "quake/glquake", " -heapsize 16384^&echo X"},
        {"1|2<3^4", root + "quake/glquake", " -heapsize 1^|2^<3^^4"},
        {"50%", root + "quake/glquake", " -heapsize 50%%"},
        {"16384>x", "\"" + root + "quake/glquake\" -game ctf", " -heapsize 16384^>x"},
        {"16384>x", root + "Hexen 2/glh2", " -heapsize 16384^>x"},
        {"1\"&\"2&3", root + "quake/glquake", " -heapsize 1\"&\"2^&3"},
        {"16384>x", root + "quake/glquake \"+map e1m1", " -heapsize 16384>x"},
        {"16384>x%", root + "quake/glquake \\^\"+map", " -heapsize 16384^>x%%"},
    };
    for (const auto& c : cases) {
        output::SystemOptions options;
        options.heapSize = c.heapSize;
        // Adds -nosound behind the heap size, so that ends_with pins the typed text on both sides.
        options.sound = false;
        const std::string line = output::BatchCommandLine(c.gameLine, platform::FindNamedProgram(c.gameLine),
                                                          output::BatchOptions(options));
        EXPECT_TRUE(line.ends_with(c.options + " -nosound"))
            << c.gameLine << " / " << c.heapSize << ": " << line;
    }
}

// This opening line differs from the one ConsoleScript writes, which says "setting variables"
// without GL.
const std::string kMarker = "echo \"Tarvo setting GL variables...\"";
const std::string kEnd = "echo \"Done!\"";

// The search stops at a Ctrl-Z, and a marker without an end line takes everything up to there or
// to the end of the file. Where the cut would join a lone CR to an LF, the end line's own LF
// stays: "a\r", the block and "\n\nb" become "a\r\n\nb", because "a\r\nb" would have one line end
// where there were two.
TEST(OldSettingsBlock, TheFirstBlockGoesAndEveryOtherByteStays) {
    const std::string m = kMarker, e = kEnd, bom = "\xEF\xBB\xBF";
    // Each case pairs the bytes going in with what is left of them, or nullopt when no marker line
    // is found. Literals stop right after \x1A, because the e of echo is a hex digit and would
    // become part of the escape.
    const std::pair<const char*, std::pair<std::string, std::optional<std::string>>> cases[] = {
        {"block in the middle",
         {"bind w +forward\r\n" + m + "\r\ngl_ztrick 0\r\n" + e + "\r\nname Ranger\r\n",
          "bind w +forward\r\nname Ranger\r\n"}},
        {"LF line ends stay LF", {"a\n" + m + "\nb\n" + e + "\nc\n", "a\nc\n"}},
        {"CR line ends stay CR", {"a\r" + m + "\rb\r" + e + "\rc", "a\rc"}},
        {"each line keeps its own end", {"a\r\nb\n" + m + "\r" + e + "\r\nc\rd", "a\r\nb\nc\rd"}},
        {"the last line without a line end", {"a\r\n" + m + "\r\n" + e + "\r\nc", "a\r\nc"}},
        {"the end line is the last, without a line end", {"a\n" + m + "\n" + e, "a\n"}},
        {"marker without end line", {"a\r\n" + m + "\r\nb\r\nc\r\n", "a\r\n"}},
        {"the whole file one block", {m + "\r\nx\r\n" + e + "\r\n", ""}},
        {"two blocks", {m + "\n" + e + "\na\n" + m + "\nb\n" + e + "\n", "a\n" + m + "\nb\n" + e + "\n"}},
        {"an end line before the marker", {e + "\na\n" + m + "\nb\n" + e + "\nc\n", e + "\na\nc\n"}},
        {"a byte-order mark stays", {bom + m + "\r\n" + e + "\r\nc\r\n", bom + "c\r\n"}},
        {"a lone CR in front and an LF behind stay two line ends",
         {"a\r" + m + "\r" + e + "\n\nb", "a\r\n\nb"}},
        {"what follows a Ctrl-Z stays", {"a\n" + m + "\nb\x1A" + e + "\n", "a\n\x1A" + e + "\n"}},
        {"a marker behind the Ctrl-Z is no marker", {"a\n\x1A" + m + "\n" + e + "\n", std::nullopt}},
        {"a marker with a trailing blank", {"a\n" + m + " \n" + e + "\n", std::nullopt}},
        {"no marker", {"a\r\n" + e + "\r\n", std::nullopt}},
        {"an empty file", {"", std::nullopt}},
    };
    for (const auto& [what, io] : cases)
        EXPECT_EQ(output::WithoutOldSettingsBlock(io.first), io.second) << what;
}

} // namespace
