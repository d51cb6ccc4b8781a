// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LogFile.h"

#include "platform/LogFileSystem.h"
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
// on writing there, and a link standing in its place is replaced, not followed.
std::optional<FailedStep> LogFile::Create(const std::string& path, const std::vector<std::string>& lines) {
    const std::string temporary = TemporaryNameFor(path);
    FailedStep problem;
    // The folders are made once, by the first start that misses them.
    std::intptr_t file = logfile::CreateNew(temporary, problem);
    if (file == logfile::kNone) {
        if (auto folders = logfile::MakeFolders(path))
            return folders;
        file = logfile::CreateNew(temporary, problem);
    }
    if (file == logfile::kNone)
        return problem;
    const std::string header = Joined(lines);
    const bool written = logfile::WriteAll(file, header);
    if (!written || !logfile::Rename(temporary, path)) {
        problem = logfile::LastError(written ? "Creating" : "Writing");
        logfile::Close(file);
        logfile::Remove(temporary);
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

} // namespace platform
