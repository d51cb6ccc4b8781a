// SPDX-License-Identifier: GPL-3.0-or-later
// Two program folders whose catalogues share the game folders, launching at once: every game is left with
// the files of one launch, never the console script of one and the batch file or shell script of the other.
#include "store/TextFile.h"
#include "support/TempDir.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kRounds = 200;

// A walk driver of one program folder, spoken to through its standard input and output.
class Driver {
public:
    explicit Driver(const std::string& programFolder) {
        int toChild[2], fromChild[2];
        if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
        std::string program = TARVO_WALK_DRIVER;
        std::string folder = programFolder;
        char* argv[] = {program.data(), folder.data(), nullptr};
        const int failed = posix_spawn(&child_, program.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(toChild[0]);
        close(fromChild[1]);
        to_ = toChild[1];
        from_ = fromChild[0];
        if (failed != 0)
            throw std::runtime_error("cannot start " + program);
    }
    ~Driver() {
        close(to_); // the driver ends at the end of its input
        waitpid(child_, nullptr, 0);
        close(from_);
    }
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    void Send(const std::string& line) {
        const std::string bytes = line + "\n";
        if (write(to_, bytes.data(), bytes.size()) != ssize_t(bytes.size()))
            throw std::runtime_error("the driver took no input");
    }
    // The next line of the driver's answers; empty when it ended.
    std::string Receive() {
        std::string line;
        char c;
        while (read(from_, &c, 1) == 1 && c != '\n')
            line += c;
        return line;
    }

private:
    pid_t child_ = -1;
    int to_ = -1;
    int from_ = -1;
};

struct GameFiles {
    std::string script, batch, shell;
};

// The mark of the write that left a file: the number behind prefix; "missing" when the file is not there.
std::string MarkIn(const std::string& path, const std::string& prefix) {
    if (!std::filesystem::exists(path))
        return "missing";
    const std::string bytes = ReadBytes(path);
    std::smatch found;
    return std::regex_search(bytes, found, std::regex(prefix + "([0-9]+)")) ? found[1].str() : "unmarked";
}

std::vector<std::string> Catalogue(const std::vector<std::pair<std::string, std::string>>& games) {
    std::vector<std::string> lines{"0", "0"};
    for (std::size_t g = 0; g < games.size(); ++g)
        lines.insert(lines.end(),
                     {std::to_string(g), games[g].first, games[g].second, "Normal Game", "glquake"});
    lines.insert(lines.end(), {"99", ""});
    return lines;
}

TEST(SharedGameFolder, TwoLaunchesAtOnceLeaveEveryGameTheFilesOfOne) {
    namespace fs = std::filesystem;
    TempDir root;
    const std::string quake = root.Dir() + "quake/", qw = root.Dir() + "qw/", hexen = root.Dir() + "hexen/",
                      extra = root.Dir() + "extra/";
    for (const std::string& folder :
         {quake + "id1", qw + "Id1", hexen + "data1", extra + "id1", root.Dir() + "a", root.Dir() + "b"})
        fs::create_directories(folder);
    // The games behind the first two stand in another order in each catalogue.
    store::WriteTextFile(
        root.File("a/Tarvo.ini"),
        Catalogue({{"Quake", quake}, {"QuakeWorld", qw}, {"Hexen II", hexen}, {"Extra", extra}}));
    store::WriteTextFile(
        root.File("b/Tarvo.ini"),
        Catalogue({{"Quake", quake}, {"QuakeWorld", qw}, {"Extra", extra}, {"Hexen II", hexen}}));
    const GameFiles games[] = {
        {quake + "id1/Tarvo.cfg", quake + "Tarvo.bat", quake + "Tarvo.sh"},
        {qw + "Id1/Tarvow.cfg", qw + "Tarvow.bat", qw + "Tarvow.sh"},
        {hexen + "data1/Tarvo.cfg", hexen + "Tarvo.bat", hexen + "Tarvo.sh"},
        {extra + "id1/Tarvo.cfg", extra + "Tarvo.bat", extra + "Tarvo.sh"},
    };
    Driver a(root.File("a")), b(root.File("b"));
    int mixed = 0;
    for (int round = 0; round < kRounds; ++round) {
        const std::string markA = std::to_string(1000000 + round), markB = std::to_string(2000000 + round);
        a.Send(markA);
        b.Send(markB);
        ASSERT_EQ(a.Receive(), "done");
        ASSERT_EQ(b.Receive(), "done");
        for (const GameFiles& game : games) {
            const std::string script = MarkIn(game.script, "sensitivity ");
            const std::string batch = MarkIn(game.batch, "-heapsize ");
            const std::string shell = MarkIn(game.shell, "'-heapsize' '"); // each word quoted
            ASSERT_TRUE(script == markA || script == markB) << game.script << ": " << script;
            if (batch != script || shell != script) {
                ++mixed;
                ADD_FAILURE() << "round " << round << ": " << game.script << " from " << script << ", "
                              << game.batch << " from " << batch << ", " << game.shell << " from " << shell;
            }
        }
    }
    EXPECT_EQ(mixed, 0);
}

} // namespace
