// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StartProgram.h"
#include "platform/PlannedStart.h"
#include "platform/WindowsCommandLine.h"
#include "support/FakeGameRecord.h"
#include "support/TempDir.h"

#include <cerrno>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

using ::testing::ElementsAre;

namespace {

// Backslashes count only in front of a quote: there each pair gives one backslash, and an odd one
// left over makes the quote an ordinary character. So a\\b stays as it is, a\"b gives a"b, and
// a\\"b c" gives a\b c, with the quotes holding the blank. A doubled quote inside quotes gives one
// quote, and "" alone is an empty argument.
TEST(WindowsCommandLine, SplitsArgumentsByTheWindowsRules) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"", {}},
        {"  -width 640\t-height  480 ", {"-width", "640", "-height", "480"}},
        {"\"a b\" c", {"a b", "c"}},
        {"a\"b c\"d", {"ab cd"}},
        {"\"\"", {""}},
        {"a\\\\b", {"a\\\\b"}},
        {"a\\\"b", {"a\"b"}},
        {"a\\\\\"b c\"", {"a\\b c"}},
        {"\"a \"\"b\"\" c\"", {"a \"b\" c"}},
        {"C:\\QUAKE\\ +exec Tarvo.cfg", {"C:\\QUAKE\\", "+exec", "Tarvo.cfg"}},
    };
    for (const auto& [line, arguments] : cases)
        EXPECT_EQ(platform::SplitArguments(line), arguments) << line;
}

// Each candidate as its name and the rest of the line.
std::vector<std::pair<std::string, std::string>> Candidates(const std::string& line) {
    std::vector<std::pair<std::string, std::string>> found;
    platform::ProgramCandidates candidates(line);
    // Next gives an empty optional once no longer candidate is left. The candidate holds offsets
    // into the line: for a quoted name, begin lies behind the opening quote and rest behind the
    // closing one.
    while (const auto candidate = candidates.Next())
        found.emplace_back(line.substr(candidate->begin, candidate->Length()), line.substr(candidate->rest));
    return found;
}

// An unquoted path may hold blanks, so each blank could be where the program's name ends. The
// first line has three blanks and gives four candidates, shortest first. A run of blanks is one
// place to stop, and blanks at the end add no candidate. A quoted name gives just one, reaching to
// the end of the line if the quote is never closed.
TEST(WindowsCommandLine, ProgramCandidatesGrowAtEachBlank) {
    using Found = std::vector<std::pair<std::string, std::string>>;
    const std::pair<const char*, Found> cases[] = {
        {"/games/my quake/glquake -width 640",
         {{"/games/my", " quake/glquake -width 640"},
          {"/games/my quake/glquake", " -width 640"},
          {"/games/my quake/glquake -width", " 640"},
          {"/games/my quake/glquake -width 640", ""}}},
        {"  glquake\t -window ", {{"glquake", "\t -window "}, {"glquake\t -window", " "}}},
        {"\"/games/my quake/glquake\" -window", {{"/games/my quake/glquake", " -window"}}},
        {"\"/games/unclosed -window", {{"/games/unclosed -window", ""}}},
        {"", {}},
        {" \t ", {}},
    };
    for (const auto& [line, found] : cases)
        EXPECT_EQ(Candidates(line), found) << line;
}

// Puts a copy of the fake game into a folder with a blank in its name, so unquoted lines must go
// through the search for the program. Tests learn what the game was given from the record it
// writes.
class StartProgramTest : public ::testing::Test {
protected:
    StartProgramTest() {
        std::filesystem::create_directories(dir.Path() / "my quake");
        game = (dir.Path() / "my quake" / "glquake").string();
        std::filesystem::copy_file(TARVO_FAKE_GAME, game);
        RecordFakeGameTo(record);
    }

    // Uses EXPECT and not ASSERT, because the fatal checks can only return from a void function.
    // After a failed start the caller therefore gets a record with nothing read into it.
    FakeGameRecord Started(const std::string& line, const std::string& currentDir) {
        EXPECT_EQ(platform::StartProgram(line, currentDir, 1), 0) << line;
        FakeGameRecord started;
        EXPECT_TRUE(WaitForRecord(record, started)) << "the game never ran";
        // A record left behind would satisfy the wait of the next call at once, with the values of
        // this run.
        std::filesystem::remove(record);
        return started;
    }

    TempDir dir;
    std::string game;
    // Initialised before the constructor's body hands it on, and after dir, which it is built
    // from.
    std::string record = dir.File("record.txt");
};

// In the first and last case the path is unquoted and holds a blank. It is still found because the
// folder has no program named "my".
TEST_F(StartProgramTest, TheLineIsSplitAsWindowsSplitsIt) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {game + " -width 640 +exec Tarvo.cfg", {"-width", "640", "+exec", "Tarvo.cfg"}},
        {"\"" + game + "\" \"a b\" c\\\"d", {"a b", "c\"d"}},
        {game, {}},
    };
    for (const auto& [line, arguments] : cases)
        EXPECT_EQ(Started(line, dir.Dir()).arguments, arguments) << line;
}

// With a program "my" next to the folder "my quake", the shorter prefix wins and the rest of the
// path becomes an argument. Once it is removed, the same line starts the game.
TEST_F(StartProgramTest, TheFirstPrefixThatIsAProgramIsStarted) {
    const std::string shorter = (dir.Path() / "my").string();
    std::filesystem::copy_file(TARVO_FAKE_GAME, shorter);
    EXPECT_THAT(Started(game + " -window", dir.Dir()).arguments, ElementsAre("quake/glquake", "-window"));
    std::filesystem::remove(shorter);
    EXPECT_THAT(Started(game + " -window", dir.Dir()).arguments, ElementsAre("-window"));
}

TEST_F(StartProgramTest, TheGameRunsInItsDirectoryWithTheEnvironmentAndNoDescriptorOfOurs) {
    // Changes the environment of the test process, which the game inherits. It is unset at the end
    // so that later tests in this process start without it.
    setenv("SST_GAMMA", "1.3", 1);
    const FakeGameRecord started = Started(game, (dir.Path() / "my quake").string());
    EXPECT_EQ(started.cwd, (dir.Path() / "my quake").string());
    EXPECT_THAT(started.environment, testing::Contains("SST_GAMMA=1.3"));
    EXPECT_EQ(started.descriptors, 0);
    unsetenv("SST_GAMMA");
}

// The log is the game's standard output and error, and no other descriptor of ours; how the game ended is
// known once it has.
TEST_F(StartProgramTest, WithALogTheGamesOutputGoesThereAndItsEndIsKnown) {
    const std::string path = dir.Dir() + "state/tarvo/launch.log";
    std::optional<platform::ProgramStarted> started;
    {
        // The log goes out of scope right after the start, while the game may still be running.
        // Its output must reach the file without this object.
        platform::LogFile log;
        // Create also makes the folders above the file, as neither "state" nor "tarvo" exists yet.
        // It ends the header line with a line feed, so the size is 17 characters plus one.
        ASSERT_EQ(log.Create(path, {"Program: the game"}), std::nullopt);
        EXPECT_EQ(log.HeaderSize(), std::string("Program: the game\n").size());
        const std::string line = game + " --print \"to the log\" --exit 2";
        started = platform::StartPlannedProgram(line, platform::PlanProgramStart(line, dir.Dir()), dir.Dir(),
                                                1, log);
    }
    ASSERT_EQ(started->error, 0);
    // This local hides the fixture's path of the same name, which is why the wait below needs
    // this->record.
    FakeGameRecord record;
    ASSERT_TRUE(WaitForRecord(this->record, record));
    EXPECT_EQ(record.descriptors, 0);
    std::optional<platform::ProgramEnd> end;
    // Ended gives nothing while the game runs, so it is polled: 4000 rounds of 5 milliseconds
    // allow at least 20 seconds before the test gives up.
    for (int i = 0; i < 4000 && !end; ++i) {
        end = started->program->Ended();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(end.has_value()) << "the game never ended";
    EXPECT_TRUE(end->failed);
    EXPECT_EQ(end->how, "exit status 2");
    // Read only after the end is known, when the game can't write any more. The game's output must
    // follow the header and not overwrite it.
    EXPECT_EQ(ReadBytes(path), "Program: the game\nto the log\n") << "the game's output behind the header";
    struct stat folder {};
    stat((dir.Dir() + "state").c_str(), &folder);
    // The mask drops the file type bits that st_mode also holds.
    EXPECT_EQ(folder.st_mode & 0777, 0700u) << "the state folder is the user's alone";
}

// A bare name with no directory given depends on the current directory, so the test has to move
// there itself.
TEST_F(StartProgramTest, ABareNameIsFoundInTheCurrentDirectoryAndAnEmptyDirectoryKeepsOurs) {
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path() / "my quake");
    const FakeGameRecord started = Started("glquake -game ctf", "");
    // The current directory belongs to the whole process. It is put back before the checks, and
    // neither they nor Started can leave the test early.
    std::filesystem::current_path(previous);
    EXPECT_EQ(started.cwd, (dir.Path() / "my quake").string());
    EXPECT_THAT(started.arguments, ElementsAre("-game", "ctf"));
}

// The result is an errno value. A missing program and a missing directory both give ENOENT; for a
// file that can't be run and for an empty line, only a failure is required.
TEST_F(StartProgramTest, MissingProgramOrDirectoryFails) {
    EXPECT_EQ(platform::StartProgram(dir.File("nothing-here") + " -x", dir.Dir(), 1), ENOENT);
    EXPECT_EQ(platform::StartProgram(game, dir.File("no-such-dir"), 1), ENOENT);
    WriteBytes(dir.File("plain.txt"), "text");
    EXPECT_NE(platform::StartProgram(dir.File("plain.txt"), dir.Dir(), 1), 0) << "a file that is no program";
    EXPECT_NE(platform::StartProgram("", "", 1), 0);
}

// ru_maxrss is the highest resident size the process has had so far, in kilobytes on Linux, and
// never falls. A difference of two readings is therefore growth beyond the earlier peak. Child
// processes are not counted.
long PeakMemoryKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A line of about a megabyte: the start followed by words of 31 characters, each behind a blank.
std::string MegabyteLine(const std::string& start, std::vector<std::string>& words) {
    std::string line = start;
    // Each round adds 32 characters, so the 1048576 wanted take at most 32768 rounds. The number
    // in front makes each word different, and with at most five digits it is padded to 31
    // characters and never cut.
    for (std::size_t i = 0; line.size() < (1u << 20); ++i) {
        std::string word = std::to_string(i);
        word.resize(31, 'w');
        line += ' ' + word;
        words.push_back(word);
    }
    return line;
}

// Each blank ends another candidate, some 32000 of them with about half a megabyte on average.
// Copies of all of them would take around 16 gigabytes, so the limit holds only if candidates are
// not kept as texts of their own.
TEST_F(StartProgramTest, AMegabyteLineStartsOrFailsInLittleMemory) {
    const long before = PeakMemoryKilobytes();
    std::vector<std::string> words;
    const std::string started = MegabyteLine(game, words);
    EXPECT_EQ(Started(started, dir.Dir()).arguments, words);
    std::vector<std::string> unused;
    // No prefix of this line is a program, so the search has to go through all candidates before
    // it fails. A separate list is passed because MegabyteLine appends to the one it gets.
    EXPECT_EQ(platform::StartProgram(MegabyteLine(dir.File("nothing here"), unused), dir.Dir(), 1), ENOENT);
    EXPECT_LT(PeakMemoryKilobytes() - before, 200 * 1024) << "kilobytes more at the peak";
}

TEST_F(StartProgramTest, NoZombieRemains) {
    const int pid = Started(game, "").pid;
    // The game has written its record and ends; once it has, nothing of it may stay behind.
    bool gone = false;
    // A process that has ended keeps its entry in /proc until its parent collects it, so the entry
    // vanishes only if the starting side does so. The wait is at least 10 seconds, 2000 rounds of
    // 5 milliseconds.
    for (int i = 0; i < 2000 && !gone; ++i) {
        gone = !std::filesystem::exists("/proc/" + std::to_string(pid));
        if (!gone)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(gone) << "process " << pid << " still there, a zombie";
}

// A folder of its own on PATH, where the system keeps the programs it installs for everyone, and a game
// folder that holds the game's data but not its program.
class SystemWidePrograms : public StartProgramTest {
protected:
    // The old PATH is saved before the body replaces it, and a missing one is checked for because
    // a string can't be built from a null pointer. The new PATH holds nothing of the system's own,
    // so programs installed on the machine can't affect the results. Its first folder doesn't
    // exist and has to be passed over.
    SystemWidePrograms() : previousPath_(std::getenv("PATH") != nullptr ? std::getenv("PATH") : "") {
        std::filesystem::create_directories(dir.Path() / "bin");
        std::filesystem::create_directories(dir.Path() / "quake" / "id1");
        setenv("PATH", ("/nonexistent:" + bin).c_str(), 1);
    }
    // PATH belongs to the whole process, so tests that set it again themselves also rely on this
    // to restore it.
    ~SystemWidePrograms() override { setenv("PATH", previousPath_.c_str(), 1); }

    const std::string bin = dir.Dir() + "bin/";
    const std::string quake = dir.Dir() + "quake/";

private:
    std::string previousPath_;
};

// The line names the program inside the game folder, where it is missing, so only its last part is
// looked up on PATH. The file started is the one in bin, but the first argument stays the bare
// name.
TEST_F(SystemWidePrograms, ABareCommandTheGameFolderLacksIsTakenFromPathAndRunsInTheGameFolder) {
    std::filesystem::copy_file(TARVO_FAKE_GAME, bin + "quakespasm");
    const FakeGameRecord started = Started(quake + "quakespasm -width 640 +exec Tarvo.cfg", quake);
    EXPECT_EQ(started.cwd + "/", quake);
    EXPECT_THAT(started.arguments, ElementsAre("-width", "640", "+exec", "Tarvo.cfg"));
    const platform::PlannedStart start = platform::PlanProgramStart(quake + "quakespasm -x", quake);
    EXPECT_EQ(start.file, bin + "quakespasm");
    EXPECT_TRUE(start.onPath);
    EXPECT_THAT(start.arguments, ElementsAre("quakespasm", "-x")) << "named as a shell names it";
}

// PATH is searched only when the name stands directly in the current directory and is missing
// there. A program of its own in the folder wins, a subfolder in the name rules the search out,
// and so does a path into a folder other than the current one. When nothing is found, file keeps
// the path from the line.
TEST_F(SystemWidePrograms, OnlyABareNameMissingFromTheGameFolderIsLookedFor) {
    std::filesystem::copy_file(TARVO_FAKE_GAME, bin + "quakespasm");
    std::filesystem::create_directories(dir.Path() / "bin" / "engines");
    // Lies where joining a PATH folder with "engines/quakespasm" would lead, so the case with the
    // subfolder would notice such a search.
    std::filesystem::copy_file(TARVO_FAKE_GAME, bin + "engines/quakespasm");
    std::filesystem::copy_file(TARVO_FAKE_GAME, dir.Dir() + "elsewhere");
    std::filesystem::create_directories(dir.Path() / "own");
    std::filesystem::copy_file(TARVO_FAKE_GAME, dir.Dir() + "own/quakespasm");
    const struct {
        std::string line;
        std::string currentDir;
        std::string file;
        bool found;
        bool onPath;
    } cases[] = {
        {quake + "quakespasm -x", quake, bin + "quakespasm", true, true},
        {dir.Dir() + "own/quakespasm -x", dir.Dir() + "own/", dir.Dir() + "own/quakespasm", true, false},
        {quake + "engines/quakespasm -x", quake, quake + "engines/quakespasm", false, false},
        {quake + "quakespasm -x", dir.Dir() + "own/", quake + "quakespasm", false, false},
        {"quakespasm -x", "", bin + "quakespasm", true, true},
        {quake + "missing -x", quake, quake + "missing", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line + " in " + c.currentDir);
        const platform::PlannedStart start = platform::PlanProgramStart(c.line, c.currentDir);
        EXPECT_EQ(start.file, c.file);
        EXPECT_EQ(start.found, c.found);
        EXPECT_EQ(start.onPath, c.onPath);
        EXPECT_EQ(start.arguments.back(), "-x") << "the arguments are the same";
    }
    EXPECT_EQ(platform::StartProgram(quake + "engines/quakespasm -x", quake, 1), ENOENT);
    // The bare name is filled in even though the search failed, and it also takes the first place
    // in the arguments.
    const platform::PlannedStart missing = platform::PlanProgramStart(quake + "missing -x", quake);
    EXPECT_EQ(missing.bareName, "missing");
    EXPECT_THAT(missing.arguments, ElementsAre("missing", "-x")) << "for a shell to look it up later";
}

// As a shell that has changed into the game's folder finds it: an empty entry anywhere and "." are that
// folder, and a folder that is no full path is taken in it, not in our own current directory.
TEST_F(SystemWidePrograms, PathIsSearchedFromTheGameFolder) {
    std::filesystem::create_directories(dir.Path() / "quake" / "engines");
    std::filesystem::create_directories(dir.Path() / "engines");
    // There are two folders named engines, one in our current directory and one in the game
    // folder, each with the program. A search from the wrong place would thus find a file too, but
    // the wrong one.
    std::filesystem::copy_file(TARVO_FAKE_GAME, dir.Dir() + "engines/quakespasm");
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    const std::string gameEngines = quake + "engines/";
    std::filesystem::copy_file(TARVO_FAKE_GAME, gameEngines + "quakespasm");
    for (const std::string path : {"engines", "engines/", "/nonexistent:engines"}) {
        SCOPED_TRACE(path);
        setenv("PATH", path.c_str(), 1);
        const platform::PlannedStart start = platform::PlanProgramStart(quake + "quakespasm -x", quake);
        EXPECT_EQ(start.file, gameEngines + "quakespasm");
        EXPECT_TRUE(start.onPath);
    }
    // Restored before the real start, so that "engines" must again be taken from the game folder
    // and not from wherever the test process happens to be.
    std::filesystem::current_path(previous);
    setenv("PATH", "engines", 1);
    const FakeGameRecord started = Started(quake + "quakespasm -x", quake);
    EXPECT_EQ(started.file, gameEngines + "quakespasm");
    EXPECT_EQ(started.name, "quakespasm");
    EXPECT_EQ(started.cwd + "/", quake);
    EXPECT_THAT(started.arguments, ElementsAre("-x"));
}

// The only wine here is in the game folder, and bin has none. It can be found only if an empty
// entry stands for that folder, whether in front, at the end, between two colons or as the whole
// PATH; the last case writes the folder as ".".
TEST_F(SystemWidePrograms, EveryEmptyEntryOfPathIsTheGameFolder) {
    std::filesystem::copy_file(TARVO_FAKE_GAME, quake + "wine");
    WriteBytes(quake + "glquake.exe", "MZ windows program");
    const std::string nothing = dir.Dir() + "nothing";
    for (const std::string& path :
         {":" + nothing, nothing + ":", nothing + "::" + bin, std::string(), nothing + ":.:" + bin}) {
        SCOPED_TRACE("PATH=" + path);
        setenv("PATH", path.c_str(), 1);
        const platform::PlannedStart start = platform::PlanProgramStart(quake + "glquake.exe -x", quake);
        EXPECT_EQ(start.file, quake + "wine");
        EXPECT_THAT(start.arguments, ElementsAre("wine", quake + "glquake.exe", "-x"));
    }
}

// A relative directory is completed from our current one, and an empty one becomes the current one
// itself. In each case the result ends with a slash.
TEST_F(SystemWidePrograms, TheWorkingDirectoryIsAFullPath) {
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    const std::pair<std::string, std::string> cases[] = {{"quake/", quake}, {quake, quake}, {"", dir.Dir()}};
    for (const auto& [given, full] : cases)
        EXPECT_EQ(platform::PlanProgramStart("quake/glquake", given).directory, full) << given;
    std::filesystem::current_path(previous);
}

// A Windows program copied over from a Windows installation: it starts with MZ and may be executable or not.
class WindowsPrograms : public SystemWidePrograms {
protected:
    // The fake game stands in for wine, so the record shows the arguments wine would receive.
    WindowsPrograms() {
        std::filesystem::copy_file(TARVO_FAKE_GAME, bin + "wine");
        // The length is given because the bytes include a zero, where a string built from the bare
        // literal would stop after three.
        WriteBytes(quake + "glquake.exe",
                   std::string("MZ\x90\0", 4) + "This program cannot be run in DOS mode.");
    }
};

TEST_F(WindowsPrograms, WineStartsThemInTheGameFolderWithTheEnvironment) {
    // The execute bit must make no difference: even a program marked executable goes through wine.
    for (const bool executable : {false, true}) {
        SCOPED_TRACE(executable ? "executable" : "not executable");
        std::filesystem::permissions(quake + "glquake.exe", executable
                                                                ? std::filesystem::perms::owner_all
                                                                : std::filesystem::perms::owner_read |
                                                                      std::filesystem::perms::owner_write);
        setenv("SST_GAMMA", "1.3", 1);
        const FakeGameRecord started = Started(quake + "glquake.exe -width 640 +exec Tarvo.cfg", quake);
        unsetenv("SST_GAMMA");
        EXPECT_THAT(started.arguments,
                    ElementsAre(quake + "glquake.exe", "-width", "640", "+exec", "Tarvo.cfg"));
        EXPECT_EQ(started.cwd + "/", quake);
        EXPECT_THAT(started.environment, testing::Contains("SST_GAMMA=1.3"));
        // The plan must agree with the start: file is wine's full path, while the arguments begin
        // with the bare "wine", followed by the Windows program.
        const platform::PlannedStart start = platform::PlanProgramStart(quake + "glquake.exe -x", quake);
        EXPECT_TRUE(start.throughWine);
        EXPECT_EQ(start.file, bin + "wine");
        EXPECT_THAT(start.arguments, ElementsAre("wine", quake + "glquake.exe", "-x"));
    }
}

// A name without an extension is first tried as it stands and then with .exe. Here program is the
// file that was found and file is the wine that runs it; onPath stays false because it speaks of
// the program, although wine did come from PATH.
TEST_F(WindowsPrograms, ANameWithoutExtensionFindsTheExe) {
    const FakeGameRecord started = Started(quake + "glquake -width 640", quake);
    EXPECT_EQ(started.file, bin + "wine");
    EXPECT_THAT(started.arguments, ElementsAre(quake + "glquake.exe", "-width", "640"));
    const platform::PlannedStart start = platform::PlanProgramStart(quake + "glquake -x", quake);
    EXPECT_EQ(start.program, quake + "glquake.exe");
    EXPECT_TRUE(start.throughWine);
    EXPECT_FALSE(start.onPath);
    EXPECT_FALSE(platform::PlanProgramStart(quake + "glquake.dat -x", quake).found)
        << "a name with an extension of its own gets no other";
    std::filesystem::copy_file(TARVO_FAKE_GAME, quake + "glquake");
    EXPECT_EQ(platform::PlanProgramStart(quake + "glquake -x", quake).file, quake + "glquake")
        << "the program named as it is comes first";
}

// The fixture's PATH leads only to bin, so removing this copy leaves no wine to find, even on a
// machine that has one. The plan then names the .exe itself as the file but keeps "wine" as the
// first argument.
TEST_F(WindowsPrograms, WithoutWineTheStartFailsAsForAnyProgramThatCannotStart) {
    std::filesystem::remove(bin + "wine");
    EXPECT_NE(platform::StartProgram(quake + "glquake.exe -width 640", quake, 1), 0);
    const platform::PlannedStart start = platform::PlanProgramStart(quake + "glquake.exe", quake);
    EXPECT_TRUE(start.wineMissing);
    EXPECT_EQ(start.file, quake + "glquake.exe");
    EXPECT_THAT(start.arguments, ElementsAre("wine", quake + "glquake.exe")) << "a shell looks wine up";
    // Shares only the first letter with the mark of a Windows program, so both letters have to be
    // compared.
    WriteBytes(quake + "readme.txt", "MX is not MZ");
    EXPECT_FALSE(platform::PlanProgramStart(quake + "readme.txt", quake).found) << "no program at all";
}

} // namespace
