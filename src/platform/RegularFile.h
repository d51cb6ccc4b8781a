#pragma once

#include "platform/FileError.h"

#include <optional>
#include <string>

namespace platform {

// What reading a data file found: its bytes, or a failure, or neither when there is no file.
struct FileContent {
    std::optional<std::string> bytes;
    std::optional<FileError> error;
};

// The whole content of the regular file at path, a symbolic link followed. Nothing standing there, or a
// folder, is no file. A FIFO, a device or a socket is refused without being waited on or read.
FileContent ReadRegularFile(const std::string& path);

} // namespace platform
