// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/posix/StaleTemporaries.h"

#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// A folder that cannot be listed holds none that we could find.
LeftTemporaryNames ListedTemporaries(int folder) {
    LeftTemporaryNames names;
    // The held folder may be open with O_PATH, which cannot list; opening "." in it gives a
    // readable descriptor of the same folder.
    const int listed = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* listing = listed < 0 ? nullptr : fdopendir(listed);
    if (listing == nullptr) {
        // Once fdopendir succeeds, the listing owns the descriptor and closedir closes it; only
        // after its failure is it still ours to close.
        if (listed >= 0)
            close(listed);
        return names;
    }
    while (const dirent* entry = readdir(listing))
        names.Add(entry->d_name);
    closedir(listing);
    return names;
}

bool IsStale(int folder, const std::string& name, std::time_t now) {
    struct stat status {};
    // A link is judged as itself and so is never stale, and a file that cannot be looked at counts
    // as not stale.
    return fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode) &&
           status.st_uid == geteuid() && status.st_mtime < now - kStaleTemporaryAge.count();
}

} // namespace

void StaleTemporaries::RemoveFor(int folder, const std::string& target) {
    struct stat status {};
    if (fstat(folder, &status) != 0)
        return;
    // The entry stays even when the listing failed, so such a folder is not tried again.
    auto [held, first] = folders_.try_emplace({status.st_dev, status.st_ino});
    if (first)
        held->second = ListedTemporaries(folder);
    const std::time_t now = std::time(nullptr);
    for (const std::string& name : held->second.Take(target))
        if (IsStale(folder, name, now))
            unlinkat(folder, name.c_str(), 0);
}

} // namespace platform
