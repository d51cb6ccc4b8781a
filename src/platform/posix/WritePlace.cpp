// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/posix/WritePlace.h"

#include "platform/posix/SystemReasons.h"

#include <algorithm>
#include <deque>
#include <fcntl.h>

namespace platform {
namespace {

constexpr int kMostLinks = 40;
// A folder is held only to look names up in it: that needs no permission to read it.
constexpr int kFolderOnly = O_PATH | O_DIRECTORY | O_CLOEXEC;

// The names of path, without the empty ones and "." that name no step.
std::deque<std::string> PartsOf(const std::string& path) {
    std::deque<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        std::string part = path.substr(start, end - start);
        if (!part.empty() && part != ".")
            parts.push_back(std::move(part));
        start = end + 1;
    }
    return parts;
}

std::optional<std::string> LinkTarget(int folder, const std::string& link) {
    for (std::size_t size = 256;; size *= 2) {
        std::string target(size, '\0');
        const ssize_t length = readlinkat(folder, link.c_str(), target.data(), size);
        if (length < 0)
            return std::nullopt;
        if (std::size_t(length) < size) {
            target.resize(std::size_t(length));
            return target;
        }
    }
}

// Where others may write, another user's link could send the write to any file of this user's.
bool MayFollow(const struct stat& folder, const struct stat& link) {
    const bool shared = (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    return !shared || link.st_uid == geteuid() || link.st_uid == folder.st_uid;
}

std::optional<FailedStep> Open(Descriptor& folder, int at, const char* name) {
    folder = Descriptor(openat(at, name, kFolderOnly | O_NOFOLLOW));
    return folder.IsOpen() ? std::nullopt : std::optional(SystemError("Writing"));
}

// The walk: the folder reached so far, its path as the names went (for messages) and what is left.
struct Walk {
    Descriptor folder;
    std::string walked;
    std::deque<std::string> parts;
    int links = 0;
};

// Takes the link name in the walk's folder: its target's names go in front of the ones left.
std::optional<FailedStep> FollowLink(Walk& walk, const std::string& name, const struct stat& link,
                                     bool isLastOfPath) {
    struct stat folder {};
    if (fstat(walk.folder.Get(), &folder) != 0)
        return SystemError("Writing");
    if (!MayFollow(folder, link))
        return FailedStep{"Writing", (isLastOfPath ? std::string("it") : walk.walked + name) +
                                         " is another user's symbolic link in a folder others may write: "
                                         "such a link is not followed"};
    if (++walk.links > kMostLinks)
        return SystemError("Writing", ELOOP);
    const auto target = LinkTarget(walk.folder.Get(), name);
    if (!target)
        return SystemError("Writing");
    if (target->starts_with('/')) {
        // Not a literal assignment, which GCC 12 at -O3 takes for an overlapping copy (-Wrestrict).
        walk.walked.assign(1, '/');
        if (auto error = Open(walk.folder, AT_FDCWD, "/"))
            return error;
    }
    std::deque<std::string> parts = PartsOf(*target);
    walk.parts.insert(walk.parts.begin(), parts.begin(), parts.end());
    return std::nullopt;
}

} // namespace

std::optional<FailedStep> FindWritePlace(const std::string& path, WritePlace& place) {
    Walk walk{Descriptor(), path.starts_with('/') ? "/" : "", PartsOf(path)};
    if (auto error = Open(walk.folder, AT_FDCWD, path.starts_with('/') ? "/" : "."))
        return error;
    while (!walk.parts.empty()) {
        const std::string name = std::move(walk.parts.front());
        walk.parts.pop_front();
        const bool last = walk.parts.empty();
        struct stat status {};
        if (name == "..") {
            status.st_mode = S_IFDIR;
        } else if (fstatat(walk.folder.Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT || !last)
                return SystemError("Writing");
            status.st_mode = S_IFREG; // a new file
        }
        if (S_ISLNK(status.st_mode)) {
            if (auto error = FollowLink(walk, name, status, last && walk.links == 0))
                return error;
            continue;
        }
        if (last && name != "..") {
            place = {std::move(walk.folder), name};
            return std::nullopt;
        }
        if (auto error = Open(walk.folder, walk.folder.Get(), name.c_str()))
            return error;
        walk.walked += name + "/";
    }
    return NotARegularFile("Writing", S_IFDIR);
}

} // namespace platform
