// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

namespace platform {

// A lock on a file that one running program holds: the system drops it when the program ends or dies,
// so a lock left by a crash never stands in the way.
class InstanceLock {
public:
    enum class Result { Taken, HeldElsewhere, Unavailable };

    // Takes the lock on the file at path, creating the file when it is missing. Unavailable: the file can
    // neither be created nor opened (a read-only folder, say), so nothing can be locked.
    static Result Take(const std::string& path, std::unique_ptr<InstanceLock>& lock);

    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    struct Handle;
    explicit InstanceLock(std::unique_ptr<Handle> handle);
    std::unique_ptr<Handle> handle_;
};

} // namespace platform
