// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/win32/Notifications.h"

namespace tk {

void OnCommand(HWND control, WORD code, std::function<void()> run) {
    HookMessages(control, [code, run = std::move(run)](UINT message, WPARAM wParam, LPARAM, LRESULT&) {
        if (message != kReflected + WM_COMMAND || HIWORD(wParam) != code)
            return false;
        run();
        return false;
    });
}

void OnNotify(HWND control, UINT code, std::function<void()> run) {
    HookMessages(control, [code, run = std::move(run)](UINT message, WPARAM, LPARAM lParam, LRESULT&) {
        if (message != kReflected + WM_NOTIFY || reinterpret_cast<const NMHDR*>(lParam)->code != code)
            return false;
        run();
        return false;
    });
}

void OnDrawItem(HWND control, std::function<void(const DRAWITEMSTRUCT& item)> draw) {
    HookMessages(control, [draw = std::move(draw)](UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
        if (message != kReflected + WM_DRAWITEM)
            return false;
        draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        result = TRUE;
        return true;
    });
}

} // namespace tk
