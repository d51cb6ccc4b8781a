// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FolderLocks.h"

#include "platform/posix/Descriptor.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <tuple>

namespace platform {
namespace {

// A walk writes a few small files; a folder held much longer is held by something else (a program whose
// own folder it is), which a launch does not wait for.
constexpr auto kLongestWait = std::chrono::seconds(5);
constexpr auto kRetryAfter = std::chrono::milliseconds(5);

struct OpenFolder {
    dev_t device;
    ino_t inode;
    int fd;
};

bool Lock(int fd) {
    const auto giveUp = std::chrono::steady_clock::now() + kLongestWait;
    for (;;) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= giveUp)
            return false;
        std::this_thread::sleep_for(kRetryAfter);
    }
}

} // namespace

FolderLocks::FolderLocks(const std::vector<std::string>& folders, const std::string& programFolder) {
    const auto identity = [](const OpenFolder& f) { return std::tie(f.device, f.inode); };
    struct stat own {};
    const bool ownKnown = stat(programFolder.c_str(), &own) == 0;
    std::vector<OpenFolder> open;
    for (const std::string& folder : folders) {
        Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        struct stat status {};
        if (fd.IsOpen() && fstat(fd.Get(), &status) == 0 &&
            !(ownKnown && status.st_dev == own.st_dev && status.st_ino == own.st_ino))
            open.push_back({status.st_dev, status.st_ino, fd.Release()});
    }
    // The order of the folders' identities is the same for every program, whatever its catalogue's order.
    std::sort(open.begin(), open.end(),
              [&](const OpenFolder& a, const OpenFolder& b) { return identity(a) < identity(b); });
    for (std::size_t i = 0; i < open.size(); ++i) {
        // A second descriptor of a folder locked already would wait for this program's own lock.
        const bool again = i > 0 && identity(open[i - 1]) == identity(open[i]);
        if (!again && Lock(open[i].fd))
            held_.push_back(open[i].fd);
        else
            close(open[i].fd);
    }
}

FolderLocks::~FolderLocks() {
    for (const std::intptr_t fd : held_)
        close(int(fd));
}

} // namespace platform
