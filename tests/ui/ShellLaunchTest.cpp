// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/GlideEnvironment.h"
#include "support/LaunchSite.h"
#include "support/RunProgram.h"
#include "support/UserInput.h"

#include <algorithm>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

using ::testing::ElementsAreArray;
using ::testing::UnorderedElementsAreArray;

namespace {

// Generated files are made under the umask of a usual desktop session.
class ShellLaunch : public ::testing::Test {
protected:
    // The umask belongs to the whole process, so the old one is kept and put back by the
    // destructor. It is set before a test body makes its LaunchSite, so the files made there and
    // by the launched programs fall under it.
    ShellLaunch() : previousMask_(umask(022)) {}
    ~ShellLaunch() override { umask(previousMask_); }

    // Launches the game's first modification with the user's configuration, then runs the shell script
    // that the launch wrote, with extra arguments, from a terminal that has none of the Glide variables.
    void ExpectTheScriptStartsWhatTheLaunchStarted(LaunchSite& site, int game, const std::string& script) {
        // The launch gives the reference record, and each later run of the script is compared with
        // it. Changes to site.games must be made before this call, because the program starts
        // here.
        site.StartShown();
        user::ChooseEntry(*site.s->cmbLaunchGame, game);
        user::Click(*site.s->rbtnLaunch);
        const FakeGameRecord launched = site.Started();
        // Without this the script would inherit the variables from this process, and the
        // environment comparison below would pass even if the script set none itself.
        ForgetGlideVariables();

        struct stat status {};
        ASSERT_EQ(stat(script.c_str(), &status), 0) << script;
        // The mask drops the file type but keeps the set-id and sticky bits, so those must be
        // clear. With umask 022, 0777 becomes 0755.
        EXPECT_EQ(status.st_mode & 07777, 0755u);
        const std::string text = ReadBytes(script);
        EXPECT_TRUE(text.starts_with("#!/bin/sh\n"));
        // A carriage return after "#!/bin/sh" would count as part of the interpreter's name, and
        // the script could not be started.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 0) << "LF line ends only";

        // The script is started by its own path, not handed to a shell, so its execute permission
        // and its first line are put to use.
        ASSERT_EQ(RunProgram({script}), 0);
        const FakeGameRecord scripted = site.Started();
        EXPECT_THAT(scripted.arguments, ElementsAreArray(launched.arguments));
        EXPECT_EQ(scripted.cwd, launched.cwd);
        // Arguments must match in order, while environment entries have none to keep.
        EXPECT_THAT(scripted.environment, UnorderedElementsAreArray(launched.environment));
        // Guards the comparison above, which two empty lists would also pass.
        EXPECT_FALSE(launched.environment.empty());

        // "e1m1 x" must arrive as one argument and "'$HOME'" with its quotes and dollar sign
        // intact, so a script that split or expanded its arguments again would fail.
        ASSERT_EQ(RunProgram({script, "+map", "e1m1 x", "'$HOME'"}), 0);
        std::vector<std::string> more = launched.arguments;
        more.insert(more.end(), {"+map", "e1m1 x", "'$HOME'"});
        EXPECT_THAT(site.Started().arguments, ElementsAreArray(more)) << "the user's options come last";
    }

private:
    mode_t previousMask_;
};

TEST_F(ShellLaunch, EveryGamesScriptStartsItAsTheLaunchDoes) {
    // The number is the game's position in the start window's list. The apostrophe and the space
    // in "hex'en 2" test how the script quotes its paths.
    const std::pair<int, std::string> cases[] = {
        {0, "quake/Tarvo.sh"}, {1, "qw/Tarvow.sh"}, {2, "hex'en 2/Tarvo.sh"}};
    for (const auto& [game, script] : cases) {
        SCOPED_TRACE(script);
        // A new site for each game keeps one game's files and records out of the next one's
        // checks.
        LaunchSite site;
        ExpectTheScriptStartsWhatTheLaunchStarted(site, game, site.root + script);
    }
}

TEST_F(ShellLaunch, AProgramFromPathAndAWindowsProgramStartTheSameFromTheScript) {
    {
        SCOPED_TRACE("a source port installed for the whole system");
        LaunchSite site;
        // The test game is copied under the source port's name, so the start is recorded like that
        // of any other game.
        std::filesystem::copy_file(TARVO_FAKE_GAME, site.bin + "quakespasm");
        site.games[0].modifications[0].second = "quakespasm -quake";
        ExpectTheScriptStartsWhatTheLaunchStarted(site, 0, site.quake + "Tarvo.sh");
        // The script keeps the bare name instead of the path found at launch, so the shell
        // searches PATH each time it runs.
        EXPECT_THAT(ReadBytes(site.quake + "Tarvo.sh"), testing::HasSubstr("exec 'quakespasm' '-quake'"));
    }
    {
        SCOPED_TRACE("a Windows program through wine");
        LaunchSite site;
        std::filesystem::copy_file(TARVO_FAKE_GAME, site.bin + "wine");
        // The file holds just text behind the letters MZ, which mark a Windows program. What
        // really runs is the test game copied as wine.
        WriteBytes(site.hexen + "glh2.exe", "MZ windows program");
        site.games[2].modifications[0].second = "glh2.exe -hexen";
        ExpectTheScriptStartsWhatTheLaunchStarted(site, 2, site.hexen + "Tarvo.sh");
        // The match ends at the root because the game's folder name holds an apostrophe, which
        // quoting writes differently.
        EXPECT_THAT(ReadBytes(site.hexen + "Tarvo.sh"), testing::HasSubstr("exec 'wine' '" + site.root));
    }
}

// The launch, then Quake's Tarvo.sh under sh and under bash: the same program with the same name and
// arguments, in the same folder.
void ExpectTheShellsStartWhatTheLaunchStarted(LaunchSite& site, const std::string& program) {
    // The site must already be started. No game is chosen here, so the start window has to stand
    // on Quake, whose script is run below.
    user::Click(*site.s->rbtnLaunch);
    const FakeGameRecord launched = site.Started();
    // Pins the launch to the expected program first; otherwise the launch and the script could
    // agree on the wrong one.
    EXPECT_EQ(launched.file, program);
    for (const char* shell : {"/bin/sh", "/bin/bash"}) {
        SCOPED_TRACE(shell);
        ASSERT_EQ(RunProgram({shell, site.quake + "Tarvo.sh"}), 0);
        const FakeGameRecord scripted = site.Started();
        EXPECT_EQ(scripted.file, launched.file);
        EXPECT_EQ(scripted.name, launched.name);
        EXPECT_THAT(scripted.arguments, ElementsAreArray(launched.arguments));
        EXPECT_EQ(scripted.cwd, launched.cwd);
    }
}

// Paths depend on the temporary folder of each site, so the cases hold functions that are called
// once the site exists. Lambdas without captures convert to these pointers.
struct PathCase {
    const char* what;
    std::string command;
    std::string (*path)(const LaunchSite& site);
    std::vector<std::string> (*planted)(const LaunchSite& site); // copies of the test game
    std::string (*program)(const LaunchSite& site);              // the one that runs
};

// Quake's folder holds a Windows program, which wine starts, so that an entry of PATH that means the
// game's folder finds the wine planted there.
TEST_F(ShellLaunch, TheScriptAndTheLaunchTakeTheSameProgramFromPath) {
    // In most cases copies lie in several places and one of them must win. The trailing empty
    // entry is searched after bin, so wine is planted in the game's folder alone; a copy in bin
    // would be found first.
    const PathCase cases[] = {
        {"a relative entry is taken in the game's folder", "quakespasm -quake",
         [](const LaunchSite& site) { return "engines:" + site.bin; },
         [](const LaunchSite& site) {
             // The other two copies are decoys: one in the later PATH entry, and one where
             // "engines" would lead if it were taken from the site's root.
             return std::vector<std::string>{site.quake + "engines/quakespasm", site.bin + "quakespasm",
                                             site.root + "engines/quakespasm"};
         },
         [](const LaunchSite& site) { return site.quake + "engines/quakespasm"; }},
        {"a program planted in the game's folder comes first", "quakespasm -quake",
         [](const LaunchSite& site) { return site.bin; },
         [](const LaunchSite& site) {
             // PATH names bin alone here, yet the copy in the game's folder must win over it.
             return std::vector<std::string>{site.quake + "quakespasm", site.bin + "quakespasm"};
         },
         [](const LaunchSite& site) { return site.quake + "quakespasm"; }},
        {"\".\" is the game's folder", "glquake.exe -quake",
         [](const LaunchSite& site) { return ".:" + site.bin; },
         [](const LaunchSite& site) {
             return std::vector<std::string>{site.quake + "wine", site.bin + "wine"};
         },
         [](const LaunchSite& site) { return site.quake + "wine"; }},
        {"a leading empty entry", "glquake.exe -quake", [](const LaunchSite& site) { return ":" + site.bin; },
         [](const LaunchSite& site) {
             // An empty entry in PATH means the current folder, which is the game's folder when
             // the program is looked up. It stands before bin, so the copy in bin must lose.
             return std::vector<std::string>{site.quake + "wine", site.bin + "wine"};
         },
         [](const LaunchSite& site) { return site.quake + "wine"; }},
        {"a trailing empty entry", "glquake.exe -quake",
         [](const LaunchSite& site) { return site.bin + ":"; },
         [](const LaunchSite& site) { return std::vector<std::string>{site.quake + "wine"}; },
         [](const LaunchSite& site) { return site.quake + "wine"; }},
        {"a doubled empty entry", "glquake.exe -quake",
         [](const LaunchSite& site) { return site.root + "nothing::" + site.bin; },
         [](const LaunchSite& site) {
             return std::vector<std::string>{site.quake + "wine", site.bin + "wine"};
         },
         [](const LaunchSite& site) { return site.quake + "wine"; }},
        {"a Windows program named without its .exe", "glquake -quake",
         [](const LaunchSite& site) { return site.bin; },
         [](const LaunchSite& site) { return std::vector<std::string>{site.bin + "wine"}; },
         [](const LaunchSite& site) { return site.bin + "wine"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LaunchSite site;
        WriteBytes(site.quake + "glquake.exe", "MZ windows program");
        for (const std::string& copy : c.planted(site)) {
            // The engines folders do not exist yet, and copy_file does not create missing parents.
            std::filesystem::create_directories(std::filesystem::path(copy).parent_path());
            std::filesystem::copy_file(TARVO_FAKE_GAME, copy);
        }
        site.games[0].modifications[0].second = c.command;
        // Set once the site exists, as the value is built from its folders, and before the start,
        // so the launch and the scripts search the same list. It names none of the system's
        // folders, so an installed wine cannot be picked up; the shells are called by full path
        // and do not need it.
        setenv("PATH", c.path(site).c_str(), 1);
        site.StartShown();
        ExpectTheShellsStartWhatTheLaunchStarted(site, c.program(site));
    }
}

TEST_F(ShellLaunch, AProgramMissingWhenTheScriptWasWrittenIsFoundOnceInstalled) {
    LaunchSite site;
    site.games[0].modifications[0].second = "quakespasm -quake";
    site.StartShown();
    user::Click(*site.s->rbtnLaunch);
    // The script checks that follow concern a launch that failed: one message is shown, and the
    // script is written all the same.
    ASSERT_EQ(site.program.dialogs.shown.size(), 1u) << "the start failed";
    EXPECT_THAT(ReadBytes(site.quake + "Tarvo.sh"), testing::HasSubstr("exec 'quakespasm' '-quake'"));
    // With the program still absent, the script has to report failure through its exit status.
    EXPECT_NE(RunProgram({site.quake + "Tarvo.sh"}), 0);

    std::filesystem::copy_file(TARVO_FAKE_GAME, site.bin + "quakespasm");
    // The running program is used again without a restart. The helper clicks launch once more,
    // then runs the script under both shells, and each must now find the new copy in bin.
    ExpectTheShellsStartWhatTheLaunchStarted(site, site.bin + "quakespasm");
}

} // namespace
