// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/LockHolder.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

// Holds a file lock from a forked child and returns only after the child has reported through a
// pipe that it has it. Kill ends the child and with it the lock.
LockHolder::LockHolder(const std::string& path) {
    int ready[2];
    if (pipe(ready) != 0)
        throw std::runtime_error("pipe failed");
    child_ = fork();
    if (child_ == 0) {
        int fd = open(path.c_str(), O_RDWR | O_CREAT, 0644);
        // A folder can't be opened for writing, so it is opened again read-only, which is enough
        // for flock.
        if (fd < 0 && errno == EISDIR)
            fd = open(path.c_str(), O_RDONLY | O_DIRECTORY);
        const char taken = fd >= 0 && flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
        [[maybe_unused]] const auto written = write(ready[1], &taken, 1);
        for (;;)
            pause();
    }
    // With this copy open, read would wait forever if the child died without reporting.
    close(ready[1]);
    char taken = 'n';
    const auto got = read(ready[0], &taken, 1);
    close(ready[0]);
    if (got != 1 || taken != 'y')
        throw std::runtime_error("the lock holder could not take " + path);
}

LockHolder::~LockHolder() {
    Kill();
}

void LockHolder::Kill() {
    if (child_ <= 0)
        return;
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
    child_ = -1;
}
