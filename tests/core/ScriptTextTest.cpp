#include "output/BatchFile.h"
#include "output/ConsoleScript.h"
#include "output/OldSettingsBlock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using Lines = std::vector<std::string>;

namespace {

GameSettings Plain() {
    GameSettings s;
    s.environmentMip = "0";
    s.playerMip = "1";
    return s;
}

TEST(ConsoleScript, AllOffGivesTheTenFixedLines) {
    EXPECT_THAT(GameLines(Plain()),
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
        GameSettings s = Plain();
        s.bilinear = bilinear;
        s.mipmap = mipmap;
        const Lines lines = GameLines(s);
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](auto& l) { return l.starts_with("gl_texturemode"); }),
                  1);
        EXPECT_THAT(lines, Contains(line));
    }
}

struct LineCase {
    const char* what;
    void (*change)(GameSettings&);
    Lines present;
    Lines absent;
};

TEST(ConsoleScript, OptionalAndTextLines) {
    const LineCase cases[] = {
        {"effects off give no line",
         [](GameSettings&) {},
         {},
         {"r_shadows 0", "r_shadows 1", "r_wateralpha 0.7", "r_mirroralpha 0.3"}},
        {"effects on",
         [](GameSettings& s) {
             s.shadows = s.water = s.mirrors = true, s.waterAlpha = "0.7", s.mirrorAlpha = "0.3";
         },
         {"r_shadows 1", "r_wateralpha 0.7", "r_mirroralpha 0.3"},
         {}},
        {"water with an empty opacity", [](GameSettings& s) { s.water = true; }, {"r_wateralpha "}, {}},
        {"an empty environment resolution",
         [](GameSettings& s) { s.environmentMip = ""; },
         {"gl_picmip "},
         {}},
        {"empty sensitivity", [](GameSettings& s) { s.sensitivity = ""; }, {}, {"sensitivity "}},
        {"blank sensitivity", [](GameSettings& s) { s.sensitivity = " "; }, {"sensitivity  "}, {}},
        {"the switches on",
         [](GameSettings& s) {
             s.weapon = s.crosshair = s.filteredMouse = s.realLight = s.paletteShift = s.clearZBuffer = true;
             s.colinearVertexes = true;
         },
         {"r_drawviewmodel 1", "crosshair 1", "m_filter 1", "gl_flashblend 0", "gl_polyblend 1",
          "gl_ztrick 0", "gl_keeptjunctions 1"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameSettings s = Plain();
        c.change(s);
        const Lines lines = GameLines(s);
        for (const auto& line : c.present)
            EXPECT_THAT(lines, Contains(line));
        for (const auto& line : c.absent)
            EXPECT_THAT(lines, Not(Contains(line)));
    }
}

TEST(ConsoleScript, QuakeWorldLines) {
    EXPECT_THAT(QuakeWorldLines({false, false, "", "", false}),
                ElementsAre("cl_sbar 0", "cl_hudswap 0", "cl_predict_players 0"));
    EXPECT_THAT(
        QuakeWorldLines({true, true, " ", "2500", true}),
        ElementsAre("cl_sbar 1", "cl_hudswap 1", "pushlatency  ", "rate 2500", "cl_predict_players 1"));
}

TEST(ConsoleScript, OnlyTheQuakeWorldClientsScriptCarriesTheQuakeWorldLines) {
    const QuakeWorldSettings qw{true, false, "-50", "", false};
    Lines expected{"echo \"Tarvo setting variables...\""};
    for (const auto& line : GameLines(Plain()))
        expected.push_back(line);
    const Lines other = [&] {
        Lines l = expected;
        l.push_back("echo \"Done!\"");
        return l;
    }();
    for (const auto& line : QuakeWorldLines(qw))
        expected.push_back(line);
    expected.push_back("echo \"Done!\"");
    EXPECT_EQ(ConsoleScript(1, Plain(), qw), expected);
    EXPECT_EQ(ConsoleScript(0, Plain(), qw), other);
    EXPECT_EQ(ConsoleScript(2, Plain(), qw), other);
    EXPECT_EQ(ScriptName(1), "Tarvow.cfg");
    EXPECT_EQ(ScriptName(3), "Tarvo.cfg");
}

TEST(BatchFile, LayoutAndCallText) {
    EXPECT_THAT(BatchFile(1, {"SET SST_GRXCLK=50"}, "C:\\QW\\glqwcl.exe -window"),
                ElementsAre("", "rem -- Tarvo batchfile --", "", "SET SST_GRXCLK=50", "",
                            "C:\\QW\\glqwcl.exe -window %1 %2 %3 %4 %5 %6 %7 %8 %9 +exec Tarvow.cfg"));
    EXPECT_EQ(BatchFile(0, {}, "D:\\").back(), "D:\\ %1 %2 %3 %4 %5 %6 %7 %8 %9 +exec Tarvo.cfg");
    EXPECT_EQ(BatchName(1), "Tarvow.bat");
    EXPECT_EQ(BatchName(2), "Tarvo.bat");
}

const std::string kMarker = "echo \"Tarvo setting GL variables...\"";
const std::string kEnd = "echo \"Done!\"";

TEST(OldSettingsBlock, TheFirstBlockGoes) {
    const std::pair<const char*, std::pair<Lines, std::optional<Lines>>> cases[] = {
        {"block in the middle",
         {{"bind w +forward", kMarker, "gl_ztrick 0", kEnd, "name Ranger"},
          Lines{"bind w +forward", "name Ranger"}}},
        {"marker without end line", {{"a", kMarker, "b", "c"}, Lines{"a"}}},
        {"the whole file one block", {{kMarker, "x", kEnd}, Lines{}}},
        {"two blocks", {{kMarker, kEnd, "a", kMarker, "b", kEnd}, Lines{"a", kMarker, "b", kEnd}}},
        {"an end line before the marker", {{kEnd, "a", kMarker, "b", kEnd, "c"}, Lines{kEnd, "a", "c"}}},
        {"a marker with a trailing blank", {{"a", kMarker + " ", kEnd}, std::nullopt}},
        {"no marker", {{"a", kEnd}, std::nullopt}},
    };
    for (const auto& [what, io] : cases)
        EXPECT_EQ(WithoutOldSettingsBlock(io.first), io.second) << what;
}

} // namespace
