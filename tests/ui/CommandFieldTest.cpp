// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Program.h"
#include "support/UserInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

// Checks how setting the text of edtCmd changes the shared state. The text goes into ModCmds at
// the position selected in cmbMod, and GameDir, GameCmd and LaunchLine are rebuilt from it and the
// folder in edtWdir. The constructor selects position 1 of two, and the tests then vary AddingMod,
// the stored list or the selection before they set the text.
class CommandField : public ::testing::Test {
protected:
    CommandField() {
        program.Start();
        f = program.formMain;
        f->cmbMod->SetItems({"Normal Game", "Catch The Flag"});
        f->cmbMod->SetItemIndex(1);
        program.shared.ModCmds = {"glquake.exe", "glquake.exe -game ctf"};
        f->edtWdir->SetText("C:\\QUAKE\\");
    }
    Program program;
    TformMain* f;
};

TEST_F(CommandField, EverySettingStoresTheCommandAndRefreshesTheLaunchValues) {
    f->edtCmd->SetText("glquake.exe -game ctf");
    // Spoils the stored entry without touching the field, so only the second SetText, with
    // unchanged text, can restore it.
    program.shared.ModCmds[1] = "stale";
    f->edtCmd->SetText("glquake.exe -game ctf");
    EXPECT_THAT(program.shared.ModCmds, ElementsAre("glquake.exe", "glquake.exe -game ctf"))
        << "setting the text it already holds applies the rule too";
    EXPECT_EQ(program.shared.GameDir, "C:\\QUAKE\\");
    EXPECT_EQ(program.shared.GameCmd, "glquake.exe -game ctf");
    EXPECT_EQ(program.shared.LaunchLine, "C:\\QUAKE\\glquake.exe -game ctf");
    user::TypeInto(*f->edtCmd, " +map e1m1");
    EXPECT_EQ(program.shared.ModCmds[1], "glquake.exe -game ctf +map e1m1") << "the user's typing as well";
}

TEST_F(CommandField, WhileAModificationIsAddedOnlyTheLaunchValuesFollow) {
    program.shared.AddingMod = true;
    f->edtCmd->SetText("winquake.exe");
    EXPECT_THAT(program.shared.ModCmds, ElementsAre("glquake.exe", "glquake.exe -game ctf"));
    EXPECT_EQ(program.shared.LaunchLine, "C:\\QUAKE\\winquake.exe");
}

TEST_F(CommandField, AModificationBeyondTheCommandsGetsItsOwnEntry) {
    // Position 1 is still selected, so the empty list has to grow to two entries, with an empty
    // string at position 0.
    program.shared.ModCmds = {};
    f->edtCmd->SetText("glquake.exe -game ctf");
    EXPECT_THAT(program.shared.ModCmds, ElementsAre("", "glquake.exe -game ctf"));
    // With nothing selected there is no position to store the text under.
    f->cmbMod->SetItemIndex(-1);
    f->edtCmd->SetText("other");
    EXPECT_THAT(program.shared.ModCmds, ElementsAre("", "glquake.exe -game ctf"));
}

} // namespace
