// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LogFile.h"

#include "platform/LogFileSystem.h"
#include "platform/Paths.h"
#include "platform/ReplacementFile.h"

namespace platform {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + logfile::kLineEnd;
    return bytes;
}

} // namespace

LogFile::~LogFile() {
    if (IsOpen())
        logfile::Close(handle_);
}

// The new log is written beside the old one and renamed into its place: a game still writing the old one goes
// on writing there, and a link standing in its place is replaced, not followed. Both are named in their
// folder as it was found, never through the path again.
std::optional<FailedStep> LogFile::Create(const std::string& path, const std::vector<std::string>& lines) {
    const std::string folderPath = DirectoryPart(path);
    const std::string name = path.substr(folderPath.size());
    const std::string temporary = TemporaryNameFor(name);
    FailedStep problem;
    const auto folder = logfile::OpenFolder(folderPath, problem);
    if (!folder)
        return problem;
    const std::intptr_t file = logfile::CreateNew(*folder, temporary, problem);
    if (file == logfile::kNone)
        return problem;
    const std::string header = Joined(lines);
    const bool written = logfile::WriteAll(file, header);
    if (!written || !logfile::Rename(*folder, temporary, name)) {
        problem = logfile::LastError(written ? "Creating" : "Writing");
        logfile::Close(file);
        logfile::Remove(*folder, temporary);
        return problem;
    }
    path_ = path;
    handle_ = file;
    headerSize_ = header.size();
    return std::nullopt;
}

void LogFile::Append(const std::vector<std::string>& lines) {
    if (IsOpen())
        logfile::WriteAll(handle_, Joined(lines));
}

std::optional<FailedStep> LogRefusal(const std::string& path) {
    return logfile::FolderRefusal(DirectoryPart(path));
}

} // namespace platform
