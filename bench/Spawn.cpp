// SPDX-License-Identifier: GPL-3.0-or-later
#include "Spawn.h"

#include "Compare.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

[[noreturn]] void Fail(const std::string& program, int error) {
    std::cerr << "bench: cannot start " << program << ": error " << error << std::endl;
    std::exit(1);
}

std::vector<char*> Argv(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    return argv;
}

} // namespace

void WaitFor(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

double SpawnSeconds(const std::string& program) {
    std::vector<char*> argv = Argv(program, {});
    pid_t child = 0;
    int error = 0;
    const double seconds = Seconds(
        [&] { error = posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ); });
    if (error != 0)
        Fail(program, error);
    WaitFor(child);
    return seconds;
}

pid_t SpawnReporting(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& folder, int report) {
    std::vector<char*> argv = Argv(program, arguments);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_adddup2(&actions, report, 3);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int error = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        Fail(program, error);
    return child;
}
