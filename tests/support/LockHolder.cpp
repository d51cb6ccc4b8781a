// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/LockHolder.h"

#include "platform/InstanceLock.h"

#include <csignal>
#include <memory>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

LockHolder::LockHolder(const std::string& folder) {
    int ready[2];
    if (pipe(ready) != 0)
        throw std::runtime_error("pipe failed");
    child_ = fork();
    if (child_ == 0) {
        std::unique_ptr<platform::InstanceLock> lock;
        const char taken =
            platform::InstanceLock::Take(folder, lock) == platform::InstanceLock::Result::Taken ? 'y' : 'n';
        [[maybe_unused]] const auto written = write(ready[1], &taken, 1);
        for (;;)
            pause();
    }
    close(ready[1]);
    char taken = 'n';
    const auto got = read(ready[0], &taken, 1);
    close(ready[0]);
    if (got != 1 || taken != 'y')
        throw std::runtime_error("the lock holder could not lock " + folder);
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
