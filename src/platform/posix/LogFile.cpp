// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LogFile.h"

#include "platform/LogFileSystem.h"
#include "platform/posix/SystemReasons.h"
#include "platform/posix/WritePlace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr mode_t kLogMode = 0644;

// Another user could read the game's output there, or put a link in the log's place before it is renamed.
std::optional<FailedStep> OwnerRefusal(const HeldFolder& folder) {
    struct stat status {};
    if (fstat(folder.Get(), &status) != 0)
        return SystemError("Creating");
    if (status.st_uid != geteuid())
        return FailedStep{
            "Creating",
            "its folder belongs to another user, and a log is kept only in a folder of the user's own"};
    return std::nullopt;
}

} // namespace

namespace logfile {

const char* const kLineEnd = "\n";

struct Folder {
    std::shared_ptr<HeldFolder> held;
};

// The folders of the state folder are made for this user alone, as the desktop's rules ask; the way to them
// follows links as the rewrites' way does.
std::shared_ptr<Folder> OpenFolder(const std::string& path, FailedStep& problem) {
    auto folder = std::make_shared<Folder>();
    auto refusal = WritePlaces().FindFolder(path, MissingFolders::kMake, folder->held);
    if (!refusal)
        refusal = OwnerRefusal(*folder->held);
    if (!refusal)
        return folder;
    problem = *refusal;
    return nullptr;
}

// Folders still missing would be made, the user's own.
std::optional<FailedStep> FolderRefusal(const std::string& path) {
    std::shared_ptr<HeldFolder> folder;
    if (auto refusal = WritePlaces().FindFolder(path, MissingFolders::kEnd, folder))
        return refusal;
    if (!folder)
        return std::nullopt;
    if (auto refusal = OwnerRefusal(*folder))
        return refusal;
    return folder->NewFileRefusal();
}

// Started programs get the log as their output through the start's own descriptor actions, and no other
// program we start inherits it.
std::intptr_t CreateNew(const Folder& folder, const std::string& name, FailedStep& problem) {
    const int file = openat(folder.held->Get(), name.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kLogMode);
    if (file < 0)
        problem = SystemError("Creating");
    return file < 0 ? kNone : file;
}

bool WriteAll(std::intptr_t file, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t written = write(int(file), bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += std::size_t(written);
    }
    return true;
}

// The last log goes first, so that ext4 does not hurry the new one to the disk as it hurries a file renamed
// over another; what is no file, a folder, stays and fails the rename.
bool Rename(const Folder& folder, const std::string& from, const std::string& to) {
    const int at = folder.held->Get();
    unlinkat(at, to.c_str(), 0);
    return renameat(at, from.c_str(), at, to.c_str()) == 0;
}

void Close(std::intptr_t file) {
    close(int(file));
}

void Remove(const Folder& folder, const std::string& name) {
    unlinkat(folder.held->Get(), name.c_str(), 0);
}

FailedStep LastError(const char* operation) {
    return SystemError(operation);
}

} // namespace logfile
} // namespace platform
