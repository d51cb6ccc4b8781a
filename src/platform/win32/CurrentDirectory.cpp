// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CurrentDirectory.h"

#include <vector>
#include <windows.h>

namespace platform {

std::optional<std::string> CurrentDirectory() {
    // A first call with no room reports the length needed, terminator included.
    const DWORD needed = GetCurrentDirectoryA(0, nullptr);
    if (needed == 0)
        return std::nullopt;
    std::vector<char> buffer(needed);
    const DWORD length = GetCurrentDirectoryA(needed, buffer.data());
    if (length == 0 || length >= needed)
        return std::nullopt;
    return std::string(buffer.data(), length);
}

} // namespace platform
