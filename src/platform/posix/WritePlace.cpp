// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/posix/WritePlace.h"

#include "platform/posix/SystemReasons.h"

#include <algorithm>
#include <fcntl.h>
#include <string_view>

namespace platform {
namespace {

constexpr int kMostLinks = 40;
// A folder is held only to look names up in it: that needs no permission to read it.
constexpr int kFolderOnly = O_PATH | O_DIRECTORY | O_CLOEXEC;

// The names of path, without the empty ones and "." that name no step.
std::vector<std::string> PartsOf(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (!part.empty() && part != ".")
            parts.emplace_back(part);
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

std::optional<FailedStep> Open(std::shared_ptr<HeldFolder>& folder, int at, const char* name) {
    const int opened = openat(at, name, kFolderOnly | O_NOFOLLOW);
    if (opened < 0)
        return SystemError("Writing");
    folder = std::make_shared<HeldFolder>(opened);
    return std::nullopt;
}

// The walk: the folder reached so far, its path as the names went (for messages) and the names left, the
// next one last.
struct Walk {
    std::shared_ptr<HeldFolder> folder;
    std::string walked;
    std::vector<std::string> parts;
    int links = 0;
};

// Takes the link name in the walk's folder: its target's names go in front of the ones left.
std::optional<FailedStep> FollowLink(Walk& walk, const std::string& name, const struct stat& link,
                                     bool isLastOfPath) {
    struct stat folder {};
    if (fstat(walk.folder->Get(), &folder) != 0)
        return SystemError("Writing");
    if (!MayFollow(folder, link))
        return FailedStep{"Writing", (isLastOfPath ? std::string("it") : walk.walked + name) +
                                         " is another user's symbolic link in a folder others may write: "
                                         "such a link is not followed"};
    if (++walk.links > kMostLinks)
        return SystemError("Writing", ELOOP);
    const auto target = LinkTarget(walk.folder->Get(), name);
    if (!target)
        return SystemError("Writing");
    if (target->starts_with('/')) {
        // Not a literal assignment, which GCC 12 at -O3 takes for an overlapping copy (-Wrestrict).
        walk.walked.assign(1, '/');
        if (auto error = Open(walk.folder, AT_FDCWD, "/"))
            return error;
    }
    const auto parts = PartsOf(*target);
    walk.parts.insert(walk.parts.end(), parts.rbegin(), parts.rend());
    return std::nullopt;
}

} // namespace

const std::optional<FailedStep>& HeldFolder::NewFileRefusal() {
    if (!newFileRefusal_)
        newFileRefusal_ = faccessat(Get(), ".", W_OK | X_OK, AT_EACCESS) == 0
                              ? std::nullopt
                              : std::optional(SystemError("Writing"));
    return *newFileRefusal_;
}

std::optional<FailedStep> WritePlaces::Find(const std::string& path, WritePlace& place) {
    const bool absolute = path.starts_with('/');
    const auto names = PartsOf(path);
    if (stands_.empty() || absolute != absolute_) {
        stands_.clear();
        absolute_ = absolute;
        std::shared_ptr<HeldFolder> start;
        if (auto error = Open(start, AT_FDCWD, absolute ? "/" : "."))
            return error;
        stands_.push_back({"", std::move(start), absolute ? "/" : "", 0});
    }
    // The folders of the names this path shares with the last one, up to the name of the file itself.
    std::size_t shared = 0;
    while (shared + 1 < names.size() && shared + 1 < stands_.size() &&
           stands_[shared + 1].name == names[shared])
        ++shared;
    stands_.resize(shared + 1);
    const Stand& from = stands_.back();
    Walk walk{from.folder, from.walked, {names.rbegin(), names.rend() - std::ptrdiff_t(shared)}, from.links};
    while (!walk.parts.empty()) {
        const std::string name = std::move(walk.parts.back());
        walk.parts.pop_back();
        const bool last = walk.parts.empty();
        struct stat status {};
        if (name == "..") {
            status.st_mode = S_IFDIR;
        } else if (fstatat(walk.folder->Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT || !last)
                return SystemError("Writing");
            place = {std::move(walk.folder), name, std::nullopt}; // a new file
            return std::nullopt;
        }
        if (S_ISLNK(status.st_mode)) {
            if (auto error = FollowLink(walk, name, status, last && walk.links == 0))
                return error;
        } else if (last && name != "..") {
            place = {std::move(walk.folder), name, status};
            return std::nullopt;
        } else {
            if (auto error = Open(walk.folder, walk.folder->Get(), name.c_str()))
                return error;
            walk.walked += name + "/";
        }
        // Once every name that a link put in front is taken, the way stands after the path's next name.
        if (!walk.parts.empty() && walk.parts.size() + stands_.size() == names.size())
            stands_.push_back({names[stands_.size() - 1], walk.folder, walk.walked, walk.links});
    }
    return NotARegularFile("Writing", S_IFDIR);
}

} // namespace platform
