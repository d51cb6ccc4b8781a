// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/SystemReasons.h"

#include <string>

namespace platform {

// Turns a Windows error code into a FailedStep whose reason is the system's message without its
// closing line break and full stop, or the bare number where the system has no text.
FailedStep SystemError(const char* operation, DWORD error) {
    char* text = nullptr;
    // Inserts such as %1 stay as written, since no arguments are passed.
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string reason = length > 0 ? std::string(text, length) : "system error " + std::to_string(error);
    LocalFree(text);
    while (!reason.empty() && (reason.back() == '\r' || reason.back() == '\n' || reason.back() == '.'))
        reason.pop_back();
    return {operation, reason};
}

} // namespace platform
