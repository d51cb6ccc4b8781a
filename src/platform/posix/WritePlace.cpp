// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/posix/WritePlace.h"

#include "platform/posix/SystemReasons.h"

#include <algorithm>
#include <fcntl.h>
#include <string_view>
#include <vector>

namespace platform {
namespace {

constexpr int kMostLinks = 40;
// The folders a walk holds at most, each open: a launch holds two for each game.
constexpr std::size_t kMostHeld = 256;
// A folder is held only to look names up in it: that needs no permission to read it.
constexpr int kFolderOnly = O_PATH | O_DIRECTORY | O_CLOEXEC;
// A folder a walk makes is this user's alone.
constexpr mode_t kPrivateFolder = 0700;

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

using Walk = WritePlaces::Walk;

// Whether every name of the path is a step: none empty, none "." or "..", and one at its end.
bool IsPlain(std::string_view path) {
    for (std::size_t start = path.starts_with('/') ? 1 : 0;;) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view name = path.substr(start, end - start);
        if (name.empty() || name == "." || name == "..")
            return false;
        if (end == path.size())
            return true;
        start = end + 1;
    }
}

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

// A plain path's folder is its text up to its last separator: a held one is found without taking the path
// apart, and the ways it may take up are held under its own text up to each separator.
std::optional<FailedStep> WritePlaces::Find(const std::string& path, WritePlace& place) {
    const std::size_t cut = path.find_last_of('/');
    const std::string_view folder = std::string_view(path).substr(0, cut == std::string::npos ? 0 : cut + 1);
    const bool plain = IsPlain(path);
    if (const auto held = stands_.find(folder); plain && held != stands_.end()) {
        const Stand& from = held->second;
        return Take(Walk{from.folder, from.walked, {path.substr(folder.size())}, from.links}, place);
    }
    // The way after the first k names is held under the names joined, each behind its separator, after a
    // separator for a path from the root: the first ends[k] characters of the text.
    std::vector<std::string> names;
    std::string joined = path.starts_with('/') ? "/" : "";
    std::vector<std::size_t> ends{joined.size()};
    if (plain) {
        for (std::size_t end = path.find('/', ends.back()); end != std::string::npos;
             end = path.find('/', end + 1))
            ends.push_back(end + 1);
    } else {
        names = PartsOf(path);
        for (std::size_t k = 0; k + 1 < names.size(); ++k)
            ends.push_back(joined.append(names[k]).append("/").size());
    }
    const std::string_view text = plain ? std::string_view(path) : std::string_view(joined);
    const std::size_t count = plain ? ends.size() : names.size();
    const auto key = [&](std::size_t k) { return text.substr(0, ends[k]); };
    // A plain path's name k runs from ends[k] to the separator before the next one, the last to its end.
    const auto name = [&](std::size_t k) {
        return k + 1 < count ? path.substr(ends[k], ends[k + 1] - 1 - ends[k]) : path.substr(ends[k]);
    };
    std::size_t depth = ends.size() - 1;
    while (depth > 0 && !stands_.contains(key(depth)))
        --depth;
    if (stands_.size() > kMostHeld)
        std::erase_if(stands_, [&](const auto& held) { return held.first != key(depth); });
    if (!stands_.contains(key(0))) {
        std::shared_ptr<HeldFolder> start;
        if (auto error = Open(start, AT_FDCWD, key(0).empty() ? "." : "/"))
            return error;
        stands_.emplace(key(0), Stand{std::move(start), std::string(key(0)), 0});
    }
    const Stand& from = stands_.find(key(depth))->second;
    Walk walk{from.folder, from.walked, {}, from.links};
    for (std::size_t k = count; k-- > depth;)
        walk.parts.push_back(plain ? name(k) : std::move(names[k]));
    // Once every name that a link put in front is taken, the way stands after the path's next name.
    const auto hold = [&](const Walk& reached) {
        if (reached.parts.size() + depth + 1 == count)
            stands_.insert_or_assign(std::string(key(++depth)),
                                     Stand{reached.folder, reached.walked, reached.links});
    };
    return Take(std::move(walk), place, hold);
}

// A walk to a file of no name in the folder: the empty name, never a step of a path found, is the last one
// taken, and where nothing stands, as for a new file, the walk ends holding the folder.
std::optional<FailedStep> WritePlaces::FindFolder(const std::string& path, MissingFolders missing,
                                                  std::shared_ptr<HeldFolder>& folder) {
    const bool fromRoot = path.starts_with('/');
    Walk walk{nullptr, fromRoot ? "/" : "", {""}, 0};
    if (auto error = Open(walk.folder, AT_FDCWD, fromRoot ? "/" : "."))
        return error;
    const auto parts = PartsOf(path);
    walk.parts.insert(walk.parts.end(), parts.rbegin(), parts.rend());
    WritePlace place;
    if (auto error = Take(std::move(walk), place, {}, missing))
        return error;
    folder = std::move(place.folder);
    return std::nullopt;
}

// Takes the names left one by one; after each folder reached, hold may keep the way as it stands.
std::optional<FailedStep> WritePlaces::Take(Walk walk, WritePlace& place,
                                            const std::function<void(const Walk&)>& hold,
                                            MissingFolders missing) {
    while (!walk.parts.empty()) {
        const std::string name = std::move(walk.parts.back());
        walk.parts.pop_back();
        const bool last = walk.parts.empty();
        // A name on the way is mostly a folder: opening it as one, never through a link, takes one call;
        // where that fails, the folder stays as it was and the name is looked at first, as below.
        if (!last && name != ".." && !Open(walk.folder, walk.folder->Get(), name.c_str())) {
            walk.walked += name + "/";
            if (hold)
                hold(walk);
            continue;
        }
        struct stat status {};
        if (name == "..") {
            status.st_mode = S_IFDIR;
        } else if (fstatat(walk.folder->Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT || (!last && missing == MissingFolders::kFail))
                return SystemError("Writing");
            if (last) {
                place = {std::move(walk.folder), name, std::nullopt}; // a new file
                return std::nullopt;
            }
            if (missing == MissingFolders::kEnd) {
                place = {nullptr, std::move(walk.parts.front()), std::nullopt}; // no folder holds it yet
                return std::nullopt;
            }
            // Made for this user alone, then opened below as any folder on the way, never through a link.
            if (mkdirat(walk.folder->Get(), name.c_str(), kPrivateFolder) != 0)
                return SystemError("Creating");
            status.st_mode = S_IFDIR;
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
        if (!walk.parts.empty() && hold)
            hold(walk);
    }
    return NotARegularFile("Writing", S_IFDIR);
}

} // namespace platform
