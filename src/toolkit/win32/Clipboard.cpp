// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Clipboard.h"

#include "toolkit/win32/Native.h"

#include <cstring>

namespace tk {
namespace {

// Another program may hold the clipboard for a moment, as clipboard viewers do after each change.
constexpr int kOpenTries = 10;
constexpr DWORD kOpenPauseMs = 20;

// The clipboard takes data only from a window that owns it: a hidden one of ours, made once.
HWND ClipboardOwner() {
    static const HWND owner =
        CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, Instance(), nullptr);
    return owner;
}

bool OpenClipboardOf(HWND owner) {
    for (int attempt = 0; attempt < kOpenTries; ++attempt) {
        if (OpenClipboard(owner))
            return true;
        Sleep(kOpenPauseMs);
    }
    return false;
}

// The text as the clipboard holds it, in memory that the clipboard takes over; nullptr when none is left.
HGLOBAL UnicodeCopy(const std::wstring& text) {
    const std::size_t size = (text.size() + 1) * sizeof(wchar_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (memory == nullptr)
        return nullptr;
    std::memcpy(GlobalLock(memory), text.c_str(), size);
    GlobalUnlock(memory);
    return memory;
}

} // namespace

// A clipboard that stays held elsewhere keeps what it had: copying is a convenience the user can repeat.
void CopyToClipboard(const std::string& text) {
    if (!OpenClipboardOf(ClipboardOwner()))
        return;
    EmptyClipboard();
    if (const HGLOBAL memory = UnicodeCopy(ToWide(text));
        memory != nullptr && !SetClipboardData(CF_UNICODETEXT, memory))
        GlobalFree(memory);
    CloseClipboard();
}

} // namespace tk
