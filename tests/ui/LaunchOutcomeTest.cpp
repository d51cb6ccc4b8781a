// SPDX-License-Identifier: GPL-3.0-or-later
// What the player sees after LAUNCH!: a game that fails right after its start leaves the windows as they
// were and tells how it ended and what it wrote; a game that keeps running, or ends well, closes Tarvo. The
// game's output is kept in the launch's log.
#include "store/TextFile.h"
#include "support/LaunchSite.h"
#include "support/UserInput.h"
#include "toolkit/qt/Widgets.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace fs = std::filesystem;

namespace {

struct Outcome {
    const char* what;
    std::string options; // behind the Quake game's own
    bool closes;
    std::string how; // how a failed game ended, as the message names it
};

std::vector<std::string> LogLines(const std::string& path) {
    return store::SplitLines(ReadBytes(path));
}

// The message of a program that failed after it wrote the line.
std::string FailedEnd(const std::string& program, const std::string& how, const std::string& line,
                      const std::string& log) {
    return program + " ended right after it started, with " + how + ".\rIts last lines of output:\r    " +
           line + "\rThe whole output is in " + log + ".";
}

class LaunchOutcome : public ::testing::Test, public LaunchSite {
protected:
    // Launches the Quake game, its command followed by options, and waits until the start has settled.
    FakeGameRecord LaunchWith(const std::string& options) {
        games[0].modifications[0].second += " " + options;
        StartShown();
        user::Click(*s->rbtnLaunch);
        return Started();
    }

    std::string Log() const { return program.StateFolder() + "launch.log"; }
};

TEST(LaunchOutcomes, AGameThatFailsAtOnceLeavesTheWindowsAndTellsWhatItWrote) {
    const Outcome cases[] = {
        {"a status other than 0", "--print \"no pak0.pak found\" --exit 3", false, "exit status 3"},
        {"killed by a signal", "--print \"no pak0.pak found\" --signal 9", false, "signal SIGKILL (Killed)"},
        {"ended well: a script that starts the real game", "--print \"no pak0.pak found\"", true, ""},
        {"still running", "--print \"no pak0.pak found\" --linger", true, ""},
    };
    for (const Outcome& c : cases) {
        SCOPED_TRACE(c.what);
        LaunchSite site;
        site.games[0].modifications[0].second += " " + c.options;
        site.StartShown();
        // The lingering game runs for longer than this.
        site.s->rbtnLaunch->SetSettleTime(std::chrono::milliseconds(300));
        user::Click(*site.s->rbtnLaunch);
        const FakeGameRecord started = site.Started();
        const std::string log = site.program.StateFolder() + "launch.log";
        if (c.closes) {
            EXPECT_THAT(site.program.dialogs.shown, IsEmpty());
            EXPECT_EQ(site.s->formMain, nullptr) << "the program has ended";
            EXPECT_FALSE(site.s->Visible());
        } else {
            EXPECT_THAT(
                site.program.dialogs.shown,
                ElementsAre(ScriptedDialogs::Shown{
                    "error", "Tarvo",
                    site.quake + "game ended right after it started, with " + c.how +
                        ".\rIts last lines of output:\r    no pak0.pak found\rThe whole output is in " + log +
                        "."}));
            EXPECT_EQ(site.s->formMain, site.f) << "the windows stay";
            EXPECT_TRUE(site.s->Visible());
        }
        const std::vector<std::string> lines = LogLines(log);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), "Program: " + site.quake + "game");
        EXPECT_THAT(lines, Contains("Working directory: " + site.quake));
        EXPECT_THAT(lines, Contains("    SST_GRXCLK=53")) << "the Glide variables";
        EXPECT_EQ(lines.back(), "no pak0.pak found") << "the game's own output last";
        kill(started.pid, SIGKILL);
    }
}

// A game that writes much shows its last fifteen lines, each cut to a readable length; the log holds them
// whole, behind what was started.
TEST_F(LaunchOutcome, TheMessageShowsTheLastLinesOfALongOutput) {
    std::string options;
    for (int i = 1; i <= 40; ++i)
        options += " --print \"line " + std::to_string(i) + (i == 40 ? std::string(150, 'x') : "") + "\"";
    LaunchWith(options + " --exit 1");
    ASSERT_EQ(program.dialogs.shown.size(), 1u);
    const std::vector<std::string> shown = store::SplitLines(program.dialogs.shown[0].text);
    std::vector<std::string> last(shown.begin() + 2, shown.end() - 1);
    ASSERT_EQ(last.size(), 15u);
    EXPECT_EQ(last.front(), "    line 26");
    EXPECT_EQ(last.back(), "    line 40" + std::string(65, 'x') + "...");
    const std::vector<std::string> lines = LogLines(Log());
    EXPECT_EQ(lines.back(), "line 40" + std::string(150, 'x'));
    EXPECT_THAT(lines, Contains("line 1"));
}

// The windows go on answering while the game settles; a second click starts nothing. A game killed while it
// settles is told like one that failed.
TEST_F(LaunchOutcome, WhileTheGameSettlesTheWindowsAnswerAndASecondClickIsIgnored) {
    games[0].modifications[0].second += " --print started --linger";
    StartShown();
    s->rbtnLaunch->SetSettleTime(std::chrono::seconds(60));
    user::Click(*s->rbtnLaunch);
    FakeGameRecord started;
    ASSERT_TRUE(WaitForRecord(record, started));
    fs::remove(record);
    ASSERT_TRUE(s->rbtnLaunch->Settling());
    struct stat before {};
    stat(program.dir.File("Tarvo.dat").c_str(), &before);

    user::ChooseEntry(*s->cmbLaunchMod, 1);
    EXPECT_EQ(s->cmbLaunchMod->ItemIndex(), 1) << "the start window answers";
    ASSERT_TRUE(user::WaitActive(*s));
    user::Click(*s->rbtnLaunch);
    struct stat after {};
    stat(program.dir.File("Tarvo.dat").c_str(), &after);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the launch's click handler did not run again";
    EXPECT_FALSE(fs::exists(record));

    kill(started.pid, SIGTERM);
    ASSERT_TRUE(program.Settled());
    EXPECT_THAT(
        program.dialogs.shown,
        ElementsAre(ScriptedDialogs::Shown{
            "error", "Tarvo", FailedEnd(quake + "game", "signal SIGTERM (Terminated)", "started", Log())}));
    EXPECT_EQ(s->formMain, f);
}

// A log that cannot be written does not stop the launch: the game writes where Tarvo writes.
TEST_F(LaunchOutcome, ALogThatCannotBeWrittenLeavesTheGameTarvosOwnOutput) {
    fs::create_directories(Log() + "/inside");
    LaunchWith("--exit 5");
    ASSERT_EQ(program.dialogs.shown.size(), 1u);
    EXPECT_EQ(
        program.dialogs.shown[0].text,
        quake + "game ended right after it started, with exit status 5.\rIts output went where Tarvo's own " +
            "goes (Creating " + Log() + " failed: Is a directory).");
    EXPECT_TRUE(fs::is_directory(Log() + "/inside"));
    EXPECT_EQ(std::distance(fs::directory_iterator(program.StateFolder()), fs::directory_iterator()), 1)
        << "no file left behind";
}

// The log of the last launch goes: a link standing in its place is replaced, not written through.
TEST_F(LaunchOutcome, EachLaunchReplacesTheLog) {
    fs::create_directories(program.StateFolder());
    WriteBytes(root + "elsewhere.txt", "not a log\n");
    fs::create_symlink(root + "elsewhere.txt", Log());
    LaunchWith("--print first");
    EXPECT_EQ(LogLines(Log()).back(), "first");
    EXPECT_FALSE(fs::is_symlink(Log()));
    EXPECT_EQ(ReadBytes(root + "elsewhere.txt"), "not a log\n");
}

// QuakeSpy leaves Tarvo open; when it fails right after its start, it is told the same way, and its output
// has a log of its own.
TEST_F(LaunchOutcome, AQuakeSpyThatFailsAtOnceIsToldAndHasItsOwnLog) {
    quakeSpy = root + "qspy/qspy.sh";
    WriteBytes(quakeSpy, "#!/bin/sh\necho 'no server list' >&2\nexit 4\n");
    fs::permissions(quakeSpy, fs::perms::owner_all);
    StartShown();
    user::Click(*s->rbtnQSpy);
    ASSERT_TRUE(program.Settled());
    const std::string log = program.StateFolder() + "quakespy.log";
    EXPECT_THAT(program.dialogs.shown,
                ElementsAre(ScriptedDialogs::Shown{
                    "error", "Tarvo", FailedEnd(quakeSpy, "exit status 4", "no server list", log)}));
    EXPECT_EQ(LogLines(log).front(), "Program: " + quakeSpy);
    const std::vector<std::string> lines = LogLines(log);
    const auto glide = std::find(lines.begin(), lines.end(), "Glide variables:");
    ASSERT_NE(glide, lines.end());
    EXPECT_EQ(*(glide + 1), "    none");
    EXPECT_TRUE(s->Visible());
    EXPECT_FALSE(fs::exists(Log())) << "the launch's log is the game's";
}

} // namespace
