// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ReplacementFile.h"

#include "platform/posix/ReadInto.h"
#include "platform/posix/RegularFileAt.h"
#include "platform/posix/StaleTemporaries.h"
#include "platform/posix/SystemReasons.h"
#include "platform/posix/WritePlace.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

struct ReplacementFolders::Held {
    WritePlaces places;
    StaleTemporaries stale;
};

struct ReplacementFile::Found {
    WritePlace place;
};

namespace {

constexpr int kMostNameTries = 100;

// The mode decides, not the process's rights, so that a file the user made read-only stays so for root too;
// beyond that, a file this process may not write is not replaced either, as a write in place would fail.
std::optional<FailedStep> Refusal(const struct stat& old, const WritePlace& place) {
    if (!S_ISREG(old.st_mode))
        return NotARegularFile("Writing", old.st_mode);
    if ((old.st_mode & S_IWUSR) == 0)
        return FailedStep{"Writing", "the file is read-only"};
    if (faccessat(place.folder->Get(), place.name.c_str(), W_OK, AT_EACCESS) != 0)
        return SystemError("Writing");
    return std::nullopt;
}

std::optional<FailedStep> FlushFolder(int folder) {
    const Descriptor entry(openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!entry.IsOpen())
        return SystemError("Writing");
    // Some file systems cannot flush a folder and say so with EINVAL; there is nothing more to do there.
    if (fsync(entry.Get()) != 0 && errno != EINVAL)
        return SystemError("Writing");
    return std::nullopt;
}

// A new file mostly has the old one's owner and mode from its creation already; only what differs is set.
std::optional<FailedStep> TakeOwnerAndMode(int file, const struct stat& old) {
    struct stat made {};
    if (fstat(file, &made) != 0)
        return SystemError("Writing");
    // Only a privileged process may give a file away; any other keeps the new file as its own (EPERM). The
    // owner goes first: a change of owner clears the set-id bits that the mode then restores.
    const bool sameOwner = made.st_uid == old.st_uid && made.st_gid == old.st_gid;
    if (!sameOwner && fchown(file, old.st_uid, old.st_gid) != 0 && errno != EPERM)
        return SystemError("Writing");
    // EPERM here: a file system that keeps no permissions.
    const bool sameMode = sameOwner && (made.st_mode & 07777) == (old.st_mode & 07777);
    if (!sameMode && fchmod(file, old.st_mode & 07777) != 0 && errno != EPERM)
        return SystemError("Writing");
    return std::nullopt;
}

} // namespace

ReplacementFolders::ReplacementFolders() : held_(std::make_unique<Held>()) {}

ReplacementFolders::~ReplacementFolders() = default;

ReplacementFile::ReplacementFile(ReplacementFolders& folders) : folders_(folders) {}

ReplacementFile::~ReplacementFile() {
    if (handle_ >= 0)
        close(int(handle_));
    if (!temporary_.empty())
        unlinkat(int(folder_), temporary_.c_str(), 0);
}

std::optional<FailedStep> ReplacementFile::Find(const std::string& path) {
    found_ = std::make_unique<Found>();
    WritePlace& place = found_->place;
    if (auto error = folders_.held_->places.Find(path, place))
        return error;
    target_ = place.name;
    folder_ = place.folder->Get();
    return place.status ? Refusal(*place.status, place) : std::nullopt;
}

std::optional<FailedStep> ReplacementFile::FolderRefusal() const {
    return found_->place.folder->NewFileRefusal();
}

FileContent ReplacementFile::Read() const {
    if (!found_ || !found_->place.folder || !found_->place.status)
        return {};
    return ReadRegularFileAt(int(folder_), target_, O_NOFOLLOW);
}

bool ReplacementFile::Holds(const std::string& bytes) const {
    const auto& old = found_->place.status;
    if (!old || std::uint64_t(old->st_size) != bytes.size())
        return false;
    const Descriptor file(
        openat(int(folder_), target_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    // One byte more than bytes tells a longer file apart; a read that gives as many bytes as the file had
    // when it was looked at is the last.
    std::string held(bytes.size() + 1, '\0');
    return file.IsOpen() && ReadInto(file.Get(), held, 0, bytes.size()) && held == bytes;
}

std::optional<FailedStep> ReplacementFile::CreateTemporary(std::uint32_t creation) {
    for (int attempt = 0; handle_ < 0; ++attempt) {
        if (attempt == kMostNameTries)
            return SystemError("Writing", EEXIST);
        const std::string name = TemporaryNameFor(target_);
        const int file = openat(int(folder_), name.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode_t(creation));
        if (file < 0 && errno != EEXIST)
            return SystemError("Writing");
        if (file >= 0) {
            handle_ = file;
            temporary_ = name;
        }
    }
    return std::nullopt;
}

// Where a new file of the file's own is made, the stale ones that killed writers left go first.
std::optional<FailedStep> ReplacementFile::Create(bool program) {
    folders_.held_->stale.RemoveFor(int(folder_), target_);
    if (auto error = CreateTemporary(program ? 0755 : 0666))
        return error;
    const auto& old = found_->place.status;
    return old ? TakeOwnerAndMode(int(handle_), *old) : std::nullopt;
}

std::optional<FailedStep> ReplacementFile::Write(const char* data, std::size_t size) {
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

std::optional<FailedStep> ReplacementFile::Close(bool flush) {
    const int file = int(handle_);
    if (flush && fsync(file) != 0)
        return SystemError("Writing");
    handle_ = -1;
    // Linux closes the file even when close reports EINTR.
    if (close(file) != 0 && errno != EINTR)
        return SystemError("Writing");
    return std::nullopt;
}

std::optional<FailedStep> ReplacementFile::Commit(bool flush) {
    if (auto error = Close(flush))
        return error;
    if (renameat(int(folder_), temporary_.c_str(), int(folder_), target_.c_str()) != 0)
        return SystemError("Replacing");
    temporary_.clear();
    return flush ? FlushFolder(int(folder_)) : std::nullopt;
}

// The name is taken in the folder as path names it: what stands at the name itself, a link too, is never
// looked through.
std::optional<FailedStep> ReplacementFile::OpenBeside(const std::string& path) {
    const std::size_t cut = path.find_last_of('/');
    const std::string folder = cut == std::string::npos ? "." : cut == 0 ? "/" : path.substr(0, cut);
    const int opened = openat(AT_FDCWD, folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0)
        return SystemError("Writing");
    found_ = std::make_unique<Found>();
    found_->place = {std::make_shared<HeldFolder>(opened),
                     cut == std::string::npos ? path : path.substr(cut + 1), std::nullopt};
    target_ = found_->place.name;
    folder_ = opened;
    return CreateTemporary(0666);
}

// A rename that refuses to replace is one step; where the file system has none, a second name for the new
// file does the same, as link never replaces either.
std::optional<FailedStep> ReplacementFile::Place(bool& placed) {
    placed = false;
    if (auto error = Close(true))
        return error;
    const int folder = int(folder_);
    if (renameat2(folder, temporary_.c_str(), folder, target_.c_str(), RENAME_NOREPLACE) == 0)
        temporary_.clear();
    else if (errno != EINVAL && errno != ENOSYS)
        return errno == EEXIST ? std::nullopt : std::optional(SystemError("Writing"));
    else if (linkat(folder, temporary_.c_str(), folder, target_.c_str(), 0) != 0)
        return errno == EEXIST ? std::nullopt : std::optional(SystemError("Writing"));
    placed = true;
    return FlushFolder(folder);
}

} // namespace platform
