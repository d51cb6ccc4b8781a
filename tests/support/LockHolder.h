// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <sys/types.h>

// Another program holding the lock on a file or a folder: a child process that takes it and waits until it
// is killed, which drops the lock as a crash would.
class LockHolder {
public:
    explicit LockHolder(const std::string& path);
    ~LockHolder();
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    void Kill();

private:
    pid_t child_ = -1;
};
