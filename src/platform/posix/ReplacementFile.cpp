// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ReplacementFile.h"

#include "platform/posix/FileErrors.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int kMostLinks = 40;
constexpr int kMostNameTries = 100;

std::string FolderOf(const std::string& path) {
    const std::size_t cut = path.find_last_of('/');
    return cut == std::string::npos ? "." : cut == 0 ? "/" : path.substr(0, cut);
}

std::optional<std::string> LinkTarget(const std::string& link) {
    for (std::size_t size = 256;; size *= 2) {
        std::string target(size, '\0');
        const ssize_t length = readlink(link.c_str(), target.data(), size);
        if (length < 0)
            return std::nullopt;
        if (std::size_t(length) < size) {
            target.resize(std::size_t(length));
            return target;
        }
    }
}

// The file a write through path reaches: the end of the chain of symbolic links that may stand there.
std::optional<FileError> FollowLinks(std::string& path) {
    for (int hop = 0; hop < kMostLinks; ++hop) {
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0)
            return errno == ENOENT ? std::nullopt : std::optional(SystemError("Writing"));
        if (!S_ISLNK(status.st_mode))
            return std::nullopt;
        const auto target = LinkTarget(path);
        if (!target)
            return SystemError("Writing");
        path = target->starts_with('/') ? *target : FolderOf(path) + "/" + *target;
    }
    return SystemError("Writing", ELOOP);
}

// The mode decides, not the process's rights, so that a file the user made read-only stays so for root too;
// beyond that, a file this process may not write is not replaced either, as a write in place would fail.
std::optional<FileError> Refusal(const struct stat& old, const std::string& path) {
    if (!S_ISREG(old.st_mode))
        return NotARegularFile("Writing", old.st_mode);
    if ((old.st_mode & S_IWUSR) == 0)
        return FileError{"Writing", "the file is read-only"};
    if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return SystemError("Writing");
    return std::nullopt;
}

std::optional<FileError> FlushFolder(const std::string& folder) {
    const int entry = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (entry < 0)
        return SystemError("Writing");
    // Some file systems cannot flush a folder and say so with EINVAL; there is nothing more to do there.
    const bool flushed = fsync(entry) == 0 || errno == EINVAL;
    const int error = errno;
    close(entry);
    return flushed ? std::nullopt : std::optional(SystemError("Writing", error));
}

// The file a replacement of path replaces, and its status when there is one.
std::optional<FileError> Inspect(const std::string& path, std::string& target,
                                 std::optional<struct stat>& old) {
    target = path;
    if (auto error = FollowLinks(target))
        return error;
    struct stat status {};
    if (lstat(target.c_str(), &status) != 0)
        return errno == ENOENT ? std::nullopt : std::optional(SystemError("Writing"));
    old = status;
    return Refusal(status, target);
}

} // namespace

std::optional<FileError> ReplacementRefusal(const std::string& path) {
    std::string target;
    std::optional<struct stat> old;
    if (auto refusal = Inspect(path, target, old))
        return refusal;
    if (faccessat(AT_FDCWD, FolderOf(target).c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return SystemError("Writing");
    return std::nullopt;
}

ReplacementFile::~ReplacementFile() {
    if (handle_ >= 0)
        close(int(handle_));
    if (!temporary_.empty())
        unlink(temporary_.c_str());
}

std::optional<FileError> ReplacementFile::CreateTemporary(std::uint32_t creation) {
    for (int attempt = 0; handle_ < 0; ++attempt) {
        if (attempt == kMostNameTries)
            return SystemError("Writing", EEXIST);
        const std::string name = TemporaryNameFor(target_);
        const int file =
            open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode_t(creation));
        if (file < 0 && errno != EEXIST)
            return SystemError("Writing");
        if (file >= 0) {
            handle_ = file;
            temporary_ = name;
        }
    }
    return std::nullopt;
}

std::optional<FileError> ReplacementFile::Open(const std::string& path, bool program) {
    std::optional<struct stat> old;
    if (auto refusal = Inspect(path, target_, old))
        return refusal;
    if (auto error = CreateTemporary(program ? 0755 : 0666))
        return error;
    if (!old)
        return std::nullopt;
    // Only a privileged process may give a file away; any other keeps the new file as its own (EPERM). The
    // owner goes first: a change of owner clears the set-id bits that the mode then restores.
    if (fchown(int(handle_), old->st_uid, old->st_gid) != 0 && errno != EPERM)
        return SystemError("Writing");
    // EPERM here: a file system that keeps no permissions.
    if (fchmod(int(handle_), old->st_mode & 07777) != 0 && errno != EPERM)
        return SystemError("Writing");
    return std::nullopt;
}

std::optional<FileError> ReplacementFile::Write(const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(int(handle_), data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return SystemError("Writing");
        data += written;
        size -= std::size_t(written);
    }
    return std::nullopt;
}

std::optional<FileError> ReplacementFile::Close(bool flush) {
    const int file = int(handle_);
    if (flush && fsync(file) != 0)
        return SystemError("Writing");
    handle_ = -1;
    // Linux closes the file even when close reports EINTR.
    if (close(file) != 0 && errno != EINTR)
        return SystemError("Writing");
    return std::nullopt;
}

std::optional<FileError> ReplacementFile::Commit(bool flush) {
    if (auto error = Close(flush))
        return error;
    if (rename(temporary_.c_str(), target_.c_str()) != 0)
        return SystemError("Replacing");
    temporary_.clear();
    return flush ? FlushFolder(FolderOf(target_)) : std::nullopt;
}

std::optional<FileError> ReplacementFile::OpenBeside(const std::string& path) {
    target_ = path;
    return CreateTemporary(0666);
}

// A rename that refuses to replace is one step; where the file system has none, a second name for the new
// file does the same, as link never replaces either.
std::optional<FileError> ReplacementFile::Place(bool& placed) {
    placed = false;
    if (auto error = Close(true))
        return error;
    if (renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, target_.c_str(), RENAME_NOREPLACE) == 0)
        temporary_.clear();
    else if (errno != EINVAL && errno != ENOSYS)
        return errno == EEXIST ? std::nullopt : std::optional(SystemError("Writing"));
    else if (link(temporary_.c_str(), target_.c_str()) != 0)
        return errno == EEXIST ? std::nullopt : std::optional(SystemError("Writing"));
    placed = true;
    return FlushFolder(FolderOf(target_));
}

} // namespace platform
