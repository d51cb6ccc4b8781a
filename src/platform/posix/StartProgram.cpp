#include "platform/StartProgram.h"

#include "platform/NamedProgram.h"

#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace platform {
namespace {

struct Program {
    std::string path;
    std::vector<std::string> arguments; // the program's own name first
};

Program Parse(const std::string& commandLine) {
    const auto named = FindNamedProgram(commandLine);
    if (!named)
        return {};
    Program program{named->place.path,
                    SplitArguments(std::string_view(commandLine).substr(named->name.rest))};
    program.arguments.insert(program.arguments.begin(),
                             commandLine.substr(named->name.begin, named->name.Length()));
    return program;
}

// How the game is started: in a session of its own, in currentDir, with only standard input, output and
// error open, with the signal mask the caller had.
class Spawn {
public:
    Spawn(const std::string& currentDir, const sigset_t& mask) {
        posix_spawn_file_actions_init(&actions_);
        posix_spawnattr_init(&attributes_);
        if (!currentDir.empty())
            error_ = posix_spawn_file_actions_addchdir_np(&actions_, currentDir.c_str());
        if (error_ == 0)
            error_ = posix_spawn_file_actions_addclosefrom_np(&actions_, 3);
        if (error_ == 0)
            error_ = posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK);
        if (error_ == 0)
            error_ = posix_spawnattr_setsigmask(&attributes_, &mask);
    }
    ~Spawn() {
        posix_spawnattr_destroy(&attributes_);
        posix_spawn_file_actions_destroy(&actions_);
    }
    Spawn(const Spawn&) = delete;
    Spawn& operator=(const Spawn&) = delete;

    // The error of the preparation, else of the start: 0 once the program runs.
    int Start(const Program& program, char* const* argv) const {
        pid_t game = 0;
        return error_ != 0 ? error_
                           : posix_spawn(&game, program.path.c_str(), &actions_, &attributes_, argv, environ);
    }

private:
    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attributes_;
    int error_ = 0;
};

} // namespace

// posix_spawn returns once the game's exec succeeded, or with the error of the step that failed. It is
// called from a short-lived middle process made with vfork, which borrows this process's memory instead of
// copying it: the game is then its child, not ours, and never stays behind as a zombie of ours.
std::uint16_t StartProgram(const std::string& commandLine, const std::string& currentDir, std::uint16_t) {
    const Program program = Parse(commandLine);
    if (program.path.empty())
        return ENOENT;
    std::vector<char*> argv;
    for (const auto& argument : program.arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // No signal handler of ours may run in the middle process while it borrows our memory.
    sigset_t all, mask;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &mask);
    const Spawn spawn(currentDir, mask);
    volatile int error = 0;
    const pid_t middle = vfork();
    if (middle == 0) {
        error = spawn.Start(program, argv.data());
        _exit(0);
    }
    if (middle < 0)
        error = errno;
    pthread_sigmask(SIG_SETMASK, &mask, nullptr);
    int status = 0;
    while (middle > 0 && waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    return std::uint16_t(error & 0xFFFF);
}

} // namespace platform
