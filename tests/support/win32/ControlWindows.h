// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/ComboBox.h"
#include "toolkit/win32/Native.h"

#include <vector>

// The windows behind the controls as the user's input and eyes meet them.
namespace user::win32 {

// The window that has the focus while the control has it: an editable list's edit.
inline HWND KeyWindow(const tk::Control& control) {
    if (const auto* list = dynamic_cast<const tk::ComboBox*>(&control))
        if (const HWND edit = tk::EditOf(*list); edit != nullptr)
            return edit;
    return tk::Hwnd(control);
}

inline POINT CentreOf(const RECT& rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// The middle of the window's client area.
inline POINT CentreOf(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return CentreOf(client);
}

inline BOOL CALLBACK AddChild(HWND child, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
    return TRUE;
}

// Every window below top, however deep.
inline std::vector<HWND> ChildrenOf(HWND top) {
    std::vector<HWND> children;
    EnumChildWindows(top, AddChild, reinterpret_cast<LPARAM>(&children));
    return children;
}

} // namespace user::win32
