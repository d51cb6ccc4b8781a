// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StartProgram.h"

#include <cerrno>
#include <cstring>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace platform {

// The wait status of the game once our collector thread has collected it.
struct StartedProgram::State {
    std::mutex lock;
    std::optional<int> status;
};

namespace {

// How the game is started: in a session of its own, in currentDir, with only standard input, output and
// error open; output and error go to the log when it is open.
class Spawn {
public:
    Spawn(const std::string& currentDir, const LogFile& log) {
        posix_spawn_file_actions_init(&actions_);
        posix_spawnattr_init(&attributes_);
        if (!currentDir.empty())
            error_ = posix_spawn_file_actions_addchdir_np(&actions_, currentDir.c_str());
        for (const int output : {STDOUT_FILENO, STDERR_FILENO})
            if (error_ == 0 && log.IsOpen())
                error_ = posix_spawn_file_actions_adddup2(&actions_, int(log.Handle()), output);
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
    int Start(const std::string& path, char* const* argv, pid_t& started) const {
        return error_ != 0 ? error_
                           : posix_spawn(&started, path.c_str(), &actions_, &attributes_, argv, environ);
    }

private:
    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attributes_;
    int error_ = 0;
};

// The game runs on its own; a thread of ours collects it when it ends, so that it never stays behind as
// a zombie, and goes with this program when the program ends first.
void CollectWhenEnded(pid_t started, std::shared_ptr<StartedProgram::State> state) {
    std::thread([started, state = std::move(state)] {
        int status = 0;
        while (waitpid(started, &status, 0) < 0)
            if (errno != EINTR)
                return;
        const std::lock_guard hold(state->lock);
        state->status = status;
    }).detach();
}

std::string SignalText(int signal) {
    const char* abbreviation = sigabbrev_np(signal);
    const char* description = strsignal(signal);
    return "signal " +
           (abbreviation != nullptr ? "SIG" + std::string(abbreviation) : std::to_string(signal)) +
           (description != nullptr ? " (" + std::string(description) + ")" : "");
}

} // namespace

std::optional<ProgramEnd> StartedProgram::Ended() const {
    std::optional<int> status;
    {
        const std::lock_guard hold(state_->lock);
        status = state_->status;
    }
    if (!status)
        return std::nullopt;
    if (WIFSIGNALED(*status))
        return ProgramEnd{true, SignalText(WTERMSIG(*status))};
    const int code = WEXITSTATUS(*status);
    return ProgramEnd{code != 0, "exit status " + std::to_string(code)};
}

// posix_spawn returns once the game's exec succeeded, or with the error of the step that failed.
ProgramStarted StartPlannedProgram(const std::string&, const PlannedStart& start,
                                   const std::string& currentDir, std::uint16_t, const LogFile& log) {
    // A Windows program without wine to start it is not started at all: it is no program here.
    if (start.file.empty() || start.wineMissing)
        return {ENOENT, std::nullopt};
    std::vector<char*> argv;
    for (const auto& argument : start.arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t started = 0;
    const int error = Spawn(currentDir, log).Start(start.file, argv.data(), started);
    if (error != 0)
        return {std::uint16_t(error & 0xFFFF), std::nullopt};
    auto state = std::make_shared<StartedProgram::State>();
    CollectWhenEnded(started, state);
    return {0, StartedProgram(std::move(state))};
}

std::uint16_t StartProgram(const std::string& commandLine, const std::string& currentDir,
                           std::uint16_t showMode) {
    return StartPlannedProgram(commandLine, PlanProgramStart(commandLine, currentDir), currentDir, showMode,
                               LogFile())
        .error;
}

} // namespace platform
