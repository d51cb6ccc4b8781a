// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FailedStep.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The log of one start: a new file put in the last one's place, which the started program gets as its
// standard output and error and keeps writing after this program has ended. A log that is not open
// leaves the program this program's own output.
class LogFile {
public:
    LogFile() = default;
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Creates the file, with the folders it lacks, and writes the lines into it first; nothing on success,
    // else what failed, and no file is left behind. Off Windows the way to its folder follows no other user's
    // link in a folder that others may write, the folders it makes are the user's alone, and a folder of
    // another user's is refused.
    std::optional<FailedStep> Create(const std::string& path, const std::vector<std::string>& lines);
    // Lines after what the file holds; a line that cannot be written is left out.
    void Append(const std::vector<std::string>& lines);

    bool IsOpen() const { return handle_ != -1; }
    // The descriptor or handle that the started program inherits.
    std::intptr_t Handle() const { return handle_; }
    const std::string& Path() const { return path_; }
    // The bytes of the lines written by Create: the program's own output follows them.
    std::uint64_t HeaderSize() const { return headerSize_; }

private:
    std::string path_;
    std::intptr_t handle_ = -1;
    std::uint64_t headerSize_ = 0;
};

// Why Create would refuse the folder of a log at path, found without making anything; nothing when it would
// not.
std::optional<FailedStep> LogRefusal(const std::string& path);

} // namespace platform
