// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/win32/ContextMenu.h"

#include "toolkit/PopupMenu.h"

#include <windowsx.h>

namespace tk {

// From the keyboard the menu opens at the window's top left corner.
void OpenOnContextMenu(HWND window, std::function<PopupMenu*()> menu) {
    HookMessages(window, [window, menu = std::move(menu)](UINT message, WPARAM, LPARAM lParam, LRESULT&) {
        if (message != WM_CONTEXTMENU)
            return false;
        PopupMenu* opened = menu();
        if (opened == nullptr)
            return true;
        POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (at.x == -1 && at.y == -1) {
            at = POINT{0, 0};
            ClientToScreen(window, &at);
        }
        opened->Popup(at.x, at.y);
        return true;
    });
}

} // namespace tk
