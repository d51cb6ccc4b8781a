// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FailedStep.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// What reading a data file found: its bytes, or a failure, or neither when there is no file.
struct FileContent {
    std::optional<std::string> bytes;
    std::optional<FailedStep> error;
};

// The whole content of the regular file at path, a symbolic link followed. Nothing standing there, or a
// folder, is no file. A FIFO, a device or a socket is refused without being waited on or read.
FileContent ReadRegularFile(const std::string& path);

// What reading a part of a data file found: the bytes from an offset on, as many as asked for or fewer
// where the file ends, with the size of the whole file; or a failure; or neither when there is no file.
struct FilePart {
    std::optional<std::string> bytes;
    std::uint64_t fileSize = 0;
    std::optional<FailedStep> error;
};

// Size bytes of the regular file at path from offset on, by the rules of ReadRegularFile.
FilePart ReadRegularFilePart(const std::string& path, std::uint64_t offset, std::size_t size);

} // namespace platform
