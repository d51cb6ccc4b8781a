// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/ShellScript.h"
#include "support/FakeGameRecord.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

namespace {

// Checks the shell script that starts the game, first as text and then by running it. In the text,
// a quote inside a word closes the quoting, adds an escaped quote and opens it again, so it's
// becomes 'it'\''s'. The second test runs the script with the fake game in the game's place, and
// the record it leaves shows what came through the shell.
TEST(ShellScript, ExportsCdsAndExecsWithEveryWordQuoted) {
    platform::PlannedStart start;
    start.directory = "/games/my quake/";
    start.arguments = {"/games/my quake/glquake", "-game", "it's"};
    const std::string script =
        output::ShellScript(output::ShellScriptHead({{"SST_GRXCLK", "50"}, {"SST_GAMMA", "1.3"}}), start);
    EXPECT_EQ(script, "#!/bin/sh\n"
                      "# -- Tarvo shell script --\n"
                      "export SST_GRXCLK='50'\n"
                      "export SST_GAMMA='1.3'\n"
                      "cd '/games/my quake/' || exit\n"
                      "exec '/games/my quake/glquake' '-game' 'it'\\''s' \"$@\"\n");
    EXPECT_EQ(output::ShellScriptName(1), "Tarvow.sh");
    EXPECT_EQ(output::ShellScriptName(0), "Tarvo.sh");
    EXPECT_EQ(output::ShellScriptName(2), "Tarvo.sh");
}

TEST(ShellScript, TheShellTakesEveryCharacterAsItIs) {
    TempDir dir;
    // Holds no line break, because the record is read back line by line.
    const std::string strange = "it's \"$HOME\" `id` $(id) \\ ; & | < > * ? ~ # ! \t{a,b}";
    const std::string folder = dir.Dir() + strange + "/";
    std::filesystem::create_directories(folder);
    const std::string record = dir.File("record.txt");
    // Sets a variable of this process, so it has to come before the script is run, which inherits
    // it and hands it to the game.
    RecordFakeGameTo(record);
    platform::PlannedStart start;
    start.directory = folder;
    start.arguments = {TARVO_FAKE_GAME, strange, "", "-width"};
    const std::string script = dir.File("Tarvo.sh");
    WriteBytes(script, output::ShellScript(output::ShellScriptHead({{"SST_GAMMA", strange}}), start));
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);

    EXPECT_EQ(RunProgram({script, "-extra", "a b", "$HOME"}), 0);
    FakeGameRecord started;
    ASSERT_TRUE(WaitForRecord(record, started));
    // The planned arguments come first, the empty one included, then those of the call, which "$@"
    // passes on unsplit.
    EXPECT_THAT(started.arguments, ElementsAre(strange, "", "-width", "-extra", "a b", "$HOME"));
    // getcwd gives the folder without a closing slash.
    EXPECT_EQ(started.cwd + "/", folder);
    // The game records variables starting with SST_ or FX_, so one left set in this process would
    // show up here too.
    EXPECT_THAT(started.environment, UnorderedElementsAre("SST_GAMMA=" + strange));
}

} // namespace
