// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/win32/SelectAll.h"

namespace tk {
namespace {
constexpr WPARAM kCtrlA = 0x01; // the character that Ctrl+A types
}

void SelectAllOnCtrlA(HWND edit) {
    HookMessages(edit, [edit](UINT message, WPARAM wParam, LPARAM, LRESULT&) {
        if (message != WM_CHAR || wParam != kCtrlA)
            return false;
        SendMessageW(edit, EM_SETSEL, 0, -1);
        return true;
    });
}

} // namespace tk
