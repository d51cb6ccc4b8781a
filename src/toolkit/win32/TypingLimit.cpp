// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/win32/TypingLimit.h"

namespace tk {
namespace {

std::wstring ClipboardText(HWND owner) {
    std::wstring text;
    if (!OpenClipboard(owner))
        return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
        if (const auto* locked = static_cast<const wchar_t*>(GlobalLock(data)); locked != nullptr) {
            text = locked;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

// Whether the edit's text with typed in place of the selection fits in the bytes.
bool Fits(HWND edit, const std::wstring& typed, std::size_t bytes) {
    std::wstring text = WindowTextOf(edit);
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    text.replace(std::min<std::size_t>(start, text.size()), end - start, typed);
    return FromWide(text).size() <= bytes;
}

} // namespace

void LimitStoredBytes(HWND edit, std::size_t bytes) {
    HookMessages(edit, [edit, bytes](UINT message, WPARAM wParam, LPARAM, LRESULT&) {
        if (message == WM_CHAR && wParam >= L' ')
            return !Fits(edit, std::wstring(1, wchar_t(wParam)), bytes);
        if (message == WM_PASTE)
            return !Fits(edit, ClipboardText(edit), bytes);
        return false;
    });
}

} // namespace tk
