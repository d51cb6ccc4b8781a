// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/NotAProgram.h"

#include "platform/ProgramPlace.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

// Tells why a file cannot be started as a program, or nothing when no reason is found or stat
// fails. A Wine program needs no execute permission.
std::optional<std::string> NotAProgramReason(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return std::nullopt;
    if (S_ISDIR(status.st_mode))
        return "it is a folder";
    if (!S_ISREG(status.st_mode))
        return "it is not a regular file";
    if (IsWineProgram(path) || access(path.c_str(), X_OK) == 0)
        return std::nullopt;
    // errno still comes from access, which ran last, after IsWineProgram had returned false.
    return StartErrorText(errno);
}

std::string StartErrorText(int error) {
    return std::strerror(error);
}

} // namespace platform
