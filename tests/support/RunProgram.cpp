// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RunProgram.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>

// Hands the child this process's own environment, looks its name up on the PATH, and blocks until
// it ends.
extern char** environ;

int RunProgram(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    // A signal can interrupt the wait while the child still runs, so EINTR just waits again.
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
