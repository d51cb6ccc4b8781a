// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StartProgram.h"

#include "platform/ProgramStart.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace platform {
namespace {

struct Program {
    std::string path;
    std::vector<std::string> arguments; // the program's own name first
};

// A Windows program without wine to start it is not started at all: it is no program here.
Program Parse(const std::string& commandLine, const std::string& currentDir) {
    ProgramStart start = PlanProgramStart(commandLine, currentDir);
    if (start.wineMissing)
        return {};
    return {std::move(start.file), std::move(start.arguments)};
}

// How the game is started: in a session of its own, in currentDir, with only standard input, output and
// error open.
class Spawn {
public:
    explicit Spawn(const std::string& currentDir) {
        posix_spawn_file_actions_init(&actions_);
        posix_spawnattr_init(&attributes_);
        if (!currentDir.empty())
            error_ = posix_spawn_file_actions_addchdir_np(&actions_, currentDir.c_str());
        if (error_ == 0)
            error_ = posix_spawn_file_actions_addclosefrom_np(&actions_, 3);
        if (error_ == 0)
            error_ = posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSID);
    }
    ~Spawn() {
        posix_spawnattr_destroy(&attributes_);
        posix_spawn_file_actions_destroy(&actions_);
    }
    Spawn(const Spawn&) = delete;
    Spawn& operator=(const Spawn&) = delete;

    // The error of the preparation, else of the start: 0 once the program runs.
    int Start(const Program& program, char* const* argv, pid_t& started) const {
        return error_ != 0
                   ? error_
                   : posix_spawn(&started, program.path.c_str(), &actions_, &attributes_, argv, environ);
    }

private:
    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attributes_;
    int error_ = 0;
};

// The game runs on its own; a thread of ours collects it when it ends, so that it never stays behind as
// a zombie, and goes with this program when the program ends first.
void CollectWhenEnded(pid_t started) {
    std::thread([started] {
        while (waitpid(started, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

} // namespace

// posix_spawn returns once the game's exec succeeded, or with the error of the step that failed.
std::uint16_t StartProgram(const std::string& commandLine, const std::string& currentDir, std::uint16_t) {
    const Program program = Parse(commandLine, currentDir);
    if (program.path.empty())
        return ENOENT;
    std::vector<char*> argv;
    for (const auto& argument : program.arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t started = 0;
    const int error = Spawn(currentDir).Start(program, argv.data(), started);
    if (error == 0)
        CollectWhenEnded(started);
    return std::uint16_t(error & 0xFFFF);
}

} // namespace platform
