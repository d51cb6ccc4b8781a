// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/CommandOptions.h"
#include "output/GlideVariables.h"
#include "output/LaunchPlan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::Contains;
using ::testing::Field;

namespace {

struct OptionsCase {
    const char* what;
    // In order: the position in the resolution list with -1 for none, the window switch, the heap
    // size as text, and three switches that each add a -no option when they are false.
    output::SystemOptions options;
    const char* text;
};

TEST(CommandOptions, AppendTheScreenAndSystemOptionsInOrder) {
    // Positions 0 to 5 name a size; -1 and 6 add nothing. The heap size is used as typed: two
    // blanks are not empty, so the option is written and followed by its own space and those two
    // blanks.
    const OptionsCase cases[] = {
        {"no resolution, all on", {-1, false, "", true, true, true}, ""},
        {"1024x768", {0, false, "", true, true, true}, " -width 1024 -height 768"},
        {"800x600", {1, false, "", true, true, true}, " -width 800 -height 600"},
        {"640x480", {2, false, "", true, true, true}, " -width 640 -height 480"},
        {"512x384", {3, false, "", true, true, true}, " -width 512 -height 384"},
        {"320x240", {4, false, "", true, true, true}, " -width 320 -height 240"},
        {"320x200 in a window", {5, true, "", true, true, true}, " -width 320 -height 200 -window"},
        {"a position outside the list", {6, false, "", true, true, true}, ""},
        {"heap size", {-1, false, "16384", true, true, true}, " -heapsize 16384"},
        {"heap size of blanks only", {-1, false, "  ", true, true, true}, " -heapsize   "},
        {"all off", {-1, false, "", false, false, false}, " -nosound -nocdaudio -nojoy"},
        {"the example",
         {2, true, "16384", false, true, true},
         " -width 640 -height 480 -window -heapsize 16384 -nosound"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(output::CommandOptions(c.options), c.text) << c.what;
}

// The settings that give the fewest lines, as a base for each case to change. The logo and texture
// mapping are on because they add a line only when they are off; the switches not named here stay
// off.
output::GlideSettings Quiet() {
    output::GlideSettings settings;
    settings.refresh = "60";
    settings.logo = true;
    settings.textureMapping = true;
    // Only the number in front goes into the variable: "50 (normal)" gives SST_GRXCLK=50.
    settings.overclock = "50 (normal)";
    return settings;
}

// Passes the variables through BatchLine in the order they come, so the tests see both the order
// of the rows and the quoting for the batch file.
std::vector<std::string> Lines(const output::GlideSettings& settings) {
    std::vector<std::string> lines;
    for (const auto& variable : output::GlideVariables(settings))
        lines.push_back(output::BatchLine(variable));
    return lines;
}

struct GlideCase {
    const char* what;
    // A plain function pointer, so the lambdas in the table can convert to it only as long as they
    // capture nothing.
    void (*change)(output::GlideSettings&);
    std::vector<std::string> lines;
};

TEST(GlideVariables, RowsInTableOrderOnlyWhenTheirConditionHolds) {
    // These four lines are there in every case, if with other values: the two swap settings are
    // written as 0 when off, not left out. The cases below refer to the lines by position, and
    // gamma's two lines go between the second and the third.
    const std::vector<std::string> four{"SET SST_SCREENREFRESH=60", "SET SST_SWAP_EN_WAIT_ON_VSYNC=0",
                                        "SET FX_GLIDE_SWAPINTERVAL=0", "SET SST_GRXCLK=50"};
    const GlideCase cases[] = {
        {"the four-line case", [](output::GlideSettings&) {}, four},
        {"no refresh item",
         [](output::GlideSettings& s) { s.refresh = ""; },
         {"SET SST_SCREENREFRESH=", four[1], four[2], four[3]}},
        {"gamma 1.3",
         [](output::GlideSettings& s) { s.gamma = true, s.gammaValue = "1.3"; },
         {four[0], four[1], "SET SST_VIDEO_24BPP=1", "SET SST_GAMMA=1.3", four[2], four[3]}},
        {"gamma off keeps its text out", [](output::GlideSettings& s) { s.gammaValue = "1.3"; }, four},
        {"overclock 53",
         [](output::GlideSettings& s) { s.overclock = "53"; },
         {four[0], four[1], four[2], "SET SST_GRXCLK=53"}},
        {"overclock 58 (WARNING)",
         [](output::GlideSettings& s) { s.overclock = "58 (WARNING)"; },
         {four[0], four[1], four[2], "SET SST_GRXCLK=58"}},
        {"no overclock item: the normal clock", [](output::GlideSettings& s) { s.overclock = ""; }, four},
        {"everything the other way",
         [](output::GlideSettings& s) {
             // Seven switches are turned round and seven lines answer: the two swap lines change
             // from 0 to 1, and five lines appear that the base case lacks.
             s.refreshSync = s.bufferSwapSync = s.lensFlare = s.fastMemory = s.fastPciRead = true;
             s.logo = s.textureMapping = false;
         },
         {four[0], "SET SST_SWAP_EN_WAIT_ON_VSYNC=1", "SET FX_GLIDE_NO_SPLASH=1",
          "SET FX_GLIDE_SWAPINTERVAL=1", "SET SST_TEXMAP_DISABLE=1", "SET SST_BACKPORCH=1",
          "SET SST_FASTMEM=1", "SET SST_FASTPCIRD=1", four[3]}},
    };
    for (const auto& c : cases) {
        // Fresh settings for each case, so that no change carries over to the next one.
        output::GlideSettings settings = Quiet();
        c.change(settings);
        EXPECT_EQ(Lines(settings), c.lines) << c.what;
    }
}

TEST(GlideVariables, BatchLinesGiveCmdTheValueAsTyped) {
    // Outside double quotes cmd would act on & | < > and ^, so each gets a caret in front. Between
    // quotes it takes them literally, so in "1&2"&3 only the second & is escaped. A percent sign
    // is doubled, since in a batch file it would start a variable.
    const std::pair<const char*, const char*> cases[] = {
        {"1.3", "SET SST_GAMMA=1.3"},
        {"1&calc", "SET SST_GAMMA=1^&calc"},
        {"1.2&echo X", "SET SST_GAMMA=1.2^&echo X"},
        {"1>out.txt", "SET SST_GAMMA=1^>out.txt"},
        {"a|b<c^d", "SET SST_GAMMA=a^|b^<c^^d"},
        {"50%", "SET SST_GAMMA=50%%"},
        {"%OS%", "SET SST_GAMMA=%%OS%%"},
        {"\"1&2\"&3", "SET SST_GAMMA=\"1&2\"^&3"},
    };
    for (const auto& [value, line] : cases) {
        output::GlideSettings settings = Quiet();
        settings.gamma = true;
        settings.gammaValue = value;
        const auto variables = output::GlideVariables(settings);
        // The escapes belong to the batch line alone. In the environment they would become part of
        // the value, so 1&calc must stay without a caret here.
        EXPECT_THAT(variables, Contains(Field(&output::GlideVariable::value, value)))
            << "the environment gets it as typed";
        EXPECT_THAT(Lines(settings), Contains(line)) << value;
    }
}

TEST(PlanLaunch, OptionsAndTheScriptCallFollowTheGameLineExceptWithThePassThroughConfiguration) {
    output::LaunchChoices choices;
    choices.directory = "/games/quake/";
    choices.command = "glquake -game ctf";
    choices.options = {2, true, "16384", false, true, true};
    choices.glide.refresh = "75";
    choices.glide.overclock = "53";
    choices.glide.logo = true;
    // The game number decides which script is called: 1 gets Tarvow.cfg, 0 and 2 get Tarvo.cfg.
    const std::pair<int, const char*> games[] = {{0, "Tarvo.cfg"}, {1, "Tarvow.cfg"}, {2, "Tarvo.cfg"}};
    for (const auto& [game, script] : games) {
        choices.game = game;
        const output::LaunchPlan plan = output::PlanLaunch(choices);
        // The command is put straight behind the directory, which brings its own slash. The
        // options follow, and the script call comes last.
        EXPECT_EQ(plan.commandLine, "/games/quake/glquake -game ctf -width 640 -height 480 -window -heapsize "
                                    "16384 -nosound +exec " +
                                        std::string(script));
        // The game line stays free of the options and the script call even when the command line
        // has them.
        EXPECT_EQ(plan.gameLine, "/games/quake/glquake -game ctf");
        EXPECT_EQ(plan.currentDir, "/games/quake/");
        EXPECT_EQ(plan.environment.size(), 4u);
    }
    // The options and Glide settings chosen above are still in place, so the pass-through flag
    // alone must keep them out of both the command line and the environment.
    choices.passThrough = true;
    const output::LaunchPlan plain = output::PlanLaunch(choices);
    EXPECT_EQ(plain.commandLine, "/games/quake/glquake -game ctf");
    EXPECT_TRUE(plain.environment.empty());
}

} // namespace
