// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PathBytes.h"

#include <windows.h>

namespace platform {

std::filesystem::path PathOf(const std::string& bytes) {
    const int size = int(bytes.size());
    std::wstring text(std::size_t(MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, text.data(), int(text.size()));
    return text;
}

// Without a best fit, which would give a name the code page lacks the bytes of another one ("A" for "Ā").
// A UTF-8 code page lacks no character and takes no such flag.
std::string BytesOf(const std::filesystem::path& path) {
    const std::wstring& text = path.native();
    const DWORD flags = GetACP() == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const int size = int(text.size());
    std::string bytes(
        std::size_t(WideCharToMultiByte(CP_ACP, flags, text.data(), size, nullptr, 0, nullptr, nullptr)),
        '\0');
    WideCharToMultiByte(CP_ACP, flags, text.data(), size, bytes.data(), int(bytes.size()), nullptr, nullptr);
    return bytes;
}

} // namespace platform
