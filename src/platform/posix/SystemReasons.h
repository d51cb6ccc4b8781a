// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FailedStep.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace platform {

// Builds the FailedStep values of the POSIX code, from an errno value or from the mode of what
// stands at a path. The default argument reads errno at the moment of the call, so a caller with
// other calls in between must save the error and pass it.
inline FailedStep SystemError(const char* operation, int error = errno) {
    return {operation, std::strerror(error)};
}

// What stands at a path where a regular file was expected.
inline FailedStep NotARegularFile(const char* operation, mode_t mode) {
    // A mode of bare S_IFDIR is enough here: it gives "it is a folder, not a regular file".
    const char* kind = S_ISDIR(mode)                    ? "a folder"
                       : S_ISFIFO(mode)                 ? "a FIFO"
                       : S_ISSOCK(mode)                 ? "a socket"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                       : S_ISLNK(mode)                  ? "a symbolic link"
                                                        : "of an unknown kind";
    return {operation, std::string("it is ") + kind + ", not a regular file"};
}

} // namespace platform
