// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/win32/Native.h"

namespace tk {
namespace {
constexpr const wchar_t* kControlProperty = L"TarvoControl";

// The parent of a child window; a top-level window has none (GetParent would give its owner).
HWND ParentOf(HWND window) {
    return (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) != 0 ? GetParent(window) : nullptr;
}
} // namespace

HINSTANCE Instance() {
    return GetModuleHandleW(nullptr);
}

Control* ControlOf(HWND window) {
    for (; window != nullptr; window = ParentOf(window))
        if (HANDLE control = GetPropW(window, kControlProperty); control != nullptr)
            return static_cast<Control*>(control);
    return nullptr;
}

void SetControlOf(HWND window, Control* control) {
    if (control != nullptr)
        SetPropW(window, kControlProperty, control);
    else
        RemovePropW(window, kControlProperty);
}

} // namespace tk
