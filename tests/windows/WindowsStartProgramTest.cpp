// SPDX-License-Identifier: GPL-3.0-or-later
// The Win32 program start: CreateProcessA starts the Windows test game with the whole command line, in
// the working directory, with this program's environment, and reports a failed start by its error code.
#include "platform/Environment.h"
#include "platform/LogFile.h"
#include "platform/StartProgram.h"
#include "support/FakeGameRecord.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

// The command line as the game got it, which FakeGameRecord does not keep.
std::string LineOf(const std::string& record) {
    // The search stops at the first "line=", which the game writes before its arguments, so an
    // argument holding the same text does not mislead it. The 5 skips the length of "line=".
    const std::string bytes = ReadBytes(record);
    const std::size_t start = bytes.find("line=") + 5;
    return bytes.substr(start, bytes.find('\n', start) - start);
}

class WindowsStartProgramTest : public ::testing::Test {
protected:
    // The members are initialized before this body runs, so the folder, the game's path and the
    // record's path are ready here. The folder's name holds a blank, so that quoting matters in
    // every command line built from game.
    WindowsStartProgramTest() {
        std::filesystem::create_directories(dir.Path() / "my quake");
        std::filesystem::copy_file(TARVO_FAKE_GAME, game);
        RecordFakeGameTo(record);
    }

    // Starts the game, waits for its record and leaves the raw command line in startedLine for the
    // caller to compare.
    FakeGameRecord Started(const std::string& line, const std::string& currentDir) {
        EXPECT_EQ(platform::StartProgram(line, currentDir, SW_SHOWNORMAL), 0) << line;
        FakeGameRecord started;
        EXPECT_TRUE(WaitForRecord(record, started)) << "the game never ran: " << line;
        startedLine = LineOf(record);
        // Without this, a second start in the same test could take the first game's record for its
        // own.
        std::filesystem::remove(record);
        return started;
    }

    // Must stay the first member: the initializers of folder, game and record below use it.
    TempDir dir;
    std::string folder = (dir.Path() / "my quake").string();
    std::string game = (dir.Path() / "my quake" / "glquake.exe").string();
    std::string record = dir.File("record.txt");
    std::string startedLine;
};

TEST_F(WindowsStartProgramTest, TheWholeLineGoesToTheGameInItsFolder) {
    // On the command line the last quoted part reads c\"d, which the game's own splitting turns
    // into c"d. Comparing both forms shows that the line is passed on unchanged and split only by
    // the game.
    const std::string quoted = "\"" + game + "\" -width 640 \"a b\" c\\\"d +exec Tarvo.cfg";
    const FakeGameRecord started = Started(quoted, folder);
    EXPECT_EQ(startedLine, quoted);
    EXPECT_THAT(started.arguments, ElementsAre("-width", "640", "a b", "c\"d", "+exec", "Tarvo.cfg"));
    EXPECT_TRUE(std::filesystem::equivalent(started.cwd, folder)) << started.cwd;

    // Unquoted, the program is the first prefix at a blank that names one, as the batch files name it.
    const std::string unquoted = game + " -window";
    Started(unquoted, dir.Dir());
    EXPECT_EQ(startedLine, unquoted);
}

TEST_F(WindowsStartProgramTest, ABareNameIsFoundInTheCurrentDirectoryAndTheGameInheritsTheEnvironment) {
    platform::SetEnvironmentValue("SST_GAMMA", "1.3");
    const auto previous = std::filesystem::current_path();
    // The game lies in folder and not in dir itself, so the bare name can only be found through
    // the current directory, while the working directory passed to the start is a different one.
    std::filesystem::current_path(folder);
    const FakeGameRecord started = Started("glquake -game ctf", dir.Dir());
    // Set back before dir is destroyed, since Windows does not delete a folder that is a process's
    // current directory.
    std::filesystem::current_path(previous);
    EXPECT_TRUE(std::filesystem::equivalent(started.cwd, dir.Path())) << started.cwd;
    EXPECT_THAT(started.arguments, ElementsAre("-game", "ctf"));
    EXPECT_THAT(started.environment, Contains("SST_GAMMA=1.3"));
    // A null value removes the variable, so that later tests in this process do not hand it to
    // their games.
    SetEnvironmentVariableA("SST_GAMMA", nullptr);
}

TEST_F(WindowsStartProgramTest, AnEmptyWorkingDirectoryIsThisProgramsOwn) {
    const std::filesystem::path here = std::filesystem::current_path();
    // Moving this process to dir makes the inherited folder differ from the one the tests run in.
    std::filesystem::current_path(dir.Path());
    const FakeGameRecord started = Started("\"" + game + "\" -alone", "");
    std::filesystem::current_path(here);
    EXPECT_TRUE(std::filesystem::equivalent(started.cwd, dir.Path())) << started.cwd;
}

// The log is the game's standard output and error; how the game ended is known once
// it has.
TEST_F(WindowsStartProgramTest, WithALogTheGamesOutputGoesThereAndItsEndIsKnown) {
    const std::string path = dir.Dir() + "launch.log";
    std::optional<platform::ProgramStarted> started;
    {
        platform::LogFile log;
        ASSERT_EQ(log.Create(path, {"Program: the game"}), std::nullopt);
        const std::string line = "\"" + game + "\" --print \"to the log\" --exit 2";
        started = platform::StartPlannedProgram(line, platform::PlannedStart(), folder, SW_SHOWNORMAL, log);
    }
    ASSERT_EQ(started->error, 0);
    std::optional<platform::ProgramEnd> end;
    // Asks up to 4000 times with 5 ms between, so at least 20 seconds pass before a game that does
    // not end fails the test.
    for (int i = 0; i < 4000 && !end; ++i) {
        end = started->program->Ended();
        Sleep(5);
    }
    ASSERT_TRUE(end.has_value()) << "the game never ended";
    EXPECT_TRUE(end->failed);
    EXPECT_EQ(end->how, "exit status 2");
    // The game writes a plain line feed, which its text-mode standard output turns into CR LF.
    // This check also tells the requested status 2 from the 2 the game returns when no record file
    // is named, as it prints nothing then.
    EXPECT_EQ(ReadBytes(path), "Program: the game\r\nto the log\r\n");
}

TEST_F(WindowsStartProgramTest, AFailedStartGivesTheSystemsErrorCode) {
    EXPECT_EQ(platform::StartProgram(dir.File("nothing-here.exe") + " -x", dir.Dir(), SW_SHOWNORMAL),
              ERROR_FILE_NOT_FOUND);
    // The program exists here and is quoted, so only the missing working directory can make the
    // start fail.
    EXPECT_EQ(platform::StartProgram("\"" + game + "\"", dir.File("no-such-folder"), SW_SHOWNORMAL),
              ERROR_DIRECTORY);
    EXPECT_NE(platform::StartProgram("", dir.Dir(), SW_SHOWNORMAL), 0);
}

} // namespace
