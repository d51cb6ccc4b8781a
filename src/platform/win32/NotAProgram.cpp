// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/NotAProgram.h"

#include "platform/win32/SystemReasons.h"

#include <windows.h>

namespace platform {

// Windows tries any file it is given; only a folder is known beforehand to be no program.
std::optional<std::string> NotAProgramReason(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return "it is a folder";
    return std::nullopt;
}

std::string StartErrorText(int error) {
    return SystemError("", DWORD(error)).reason;
}

} // namespace platform
