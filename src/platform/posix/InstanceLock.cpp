// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/InstanceLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

struct InstanceLock::Handle {
    int fd;
};

InstanceLock::InstanceLock(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}

InstanceLock::~InstanceLock() {
    close(handle_->fd);
}

// A descriptor of the folder may be had without any right to write in it. It is closed when a program is
// started, so that no game holds the lock after this program ends.
InstanceLock::Result InstanceLock::Take(const std::string& folder, std::unique_ptr<InstanceLock>& lock) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return Result::Unavailable;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        close(fd);
        return held ? Result::HeldElsewhere : Result::Unavailable;
    }
    lock.reset(new InstanceLock(std::make_unique<Handle>(Handle{fd})));
    return Result::Taken;
}

} // namespace platform
