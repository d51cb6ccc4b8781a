// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

namespace platform {

// A lock on a program folder that one running program holds: the system drops it when the program ends or
// dies, so a lock left by a crash never stands in the way. On POSIX the folder itself is locked, so nothing
// in it (a read-only folder, a strange Tarvo.lock) can take the guard away; on Windows, which cannot lock
// a folder, the file Tarvo.lock in it is held open without sharing, and goes when it is closed.
class InstanceLock {
public:
    enum class Result { Taken, HeldElsewhere, Unavailable };

    // Takes the lock on folder. Unavailable: the folder cannot be locked at all (it is missing, or the
    // system refuses), so no lock guards it.
    static Result Take(const std::string& folder, std::unique_ptr<InstanceLock>& lock);

    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    struct Handle;
    explicit InstanceLock(std::unique_ptr<Handle> handle);
    std::unique_ptr<Handle> handle_;
};

} // namespace platform
