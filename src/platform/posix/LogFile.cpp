// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LogFile.h"

#include "platform/Paths.h"
#include "platform/ReplacementFile.h"
#include "platform/posix/FileErrors.h"

#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr mode_t kPrivateFolder = 0700;
constexpr mode_t kLogMode = 0644;

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return home;
    const passwd* user = getpwuid(getuid());
    return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "";
}

// A state folder that is no full path is ignored, as the desktop's rules for it say.
std::string StateFolder() {
    if (const char* state = std::getenv("XDG_STATE_HOME"); state != nullptr && state[0] == '/')
        return state;
    const std::string home = HomeFolder();
    return home.empty() ? "" : WithTrailingSeparator(home) + ".local/state";
}

// The folders of the state folder are made for this user alone, as the desktop's rules ask.
std::optional<FileError> MakeFolders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        if (mkdir(path.substr(0, slash).c_str(), kPrivateFolder) != 0 && errno != EEXIST)
            return SystemError("Creating");
    return std::nullopt;
}

bool WriteAll(int file, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t written = write(file, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += std::size_t(written);
    }
    return true;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\n";
    return bytes;
}

} // namespace

std::string LogPath(const std::string& programDirectory, const std::string& name) {
    const std::string state = StateFolder();
    return (state.empty() ? WithTrailingSeparator(programDirectory)
                          : WithTrailingSeparator(state) + "tarvo/") +
           name;
}

LogFile::~LogFile() {
    if (IsOpen())
        close(int(handle_));
}

// The new log is written beside the old one and renamed over it: a game still writing the old one goes on
// writing there, and a link standing in its place is replaced, not followed.
std::optional<FileError> LogFile::Create(const std::string& path, const std::vector<std::string>& lines) {
    if (auto problem = MakeFolders(path))
        return problem;
    const std::string temporary = TemporaryNameFor(path);
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kLogMode);
    if (file < 0)
        return SystemError("Creating");
    const std::string header = Joined(lines);
    std::optional<FileError> problem;
    if (!WriteAll(file, header))
        problem = SystemError("Writing");
    else if (rename(temporary.c_str(), path.c_str()) != 0)
        problem = SystemError("Creating");
    if (problem) {
        close(file);
        unlink(temporary.c_str());
        return problem;
    }
    path_ = path;
    handle_ = file;
    headerSize_ = header.size();
    return std::nullopt;
}

void LogFile::Append(const std::vector<std::string>& lines) {
    if (IsOpen())
        WriteAll(int(handle_), Joined(lines));
}

} // namespace platform
