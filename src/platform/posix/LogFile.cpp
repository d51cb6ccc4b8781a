// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LogFile.h"

#include "platform/LogFileSystem.h"
#include "platform/posix/SystemReasons.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr mode_t kPrivateFolder = 0700;
constexpr mode_t kLogMode = 0644;

} // namespace

namespace logfile {

const char* const kLineEnd = "\n";

// The folders of the state folder are made for this user alone, as the desktop's rules ask.
std::optional<FailedStep> MakeFolders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        if (mkdir(path.substr(0, slash).c_str(), kPrivateFolder) != 0 && errno != EEXIST)
            return SystemError("Creating");
    return std::nullopt;
}

// Started programs get the log as their output through the start's own descriptor actions, and no other
// program we start inherits it.
std::intptr_t CreateNew(const std::string& path, FailedStep& problem) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kLogMode);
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
bool Rename(const std::string& from, const std::string& to) {
    unlink(to.c_str());
    return rename(from.c_str(), to.c_str()) == 0;
}

void Close(std::intptr_t file) {
    close(int(file));
}

void Remove(const std::string& path) {
    unlink(path.c_str());
}

FailedStep LastError(const char* operation) {
    return SystemError(operation);
}

} // namespace logfile
} // namespace platform
