// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/win32/Native.h"

#include <functional>

// A control's own answers to what it tells its parent, which comes back to it reflected (kReflected).
// Every hook that listens for a notification hears it.
namespace tk {

// Runs run when the control sends its parent WM_COMMAND with the notification code.
void OnCommand(HWND control, WORD code, std::function<void()> run);
// Runs run when the control sends its parent WM_NOTIFY with the notification code.
void OnNotify(HWND control, UINT code, std::function<void()> run);
// Draws the owner-drawn control when its parent is asked to (WM_DRAWITEM).
void OnDrawItem(HWND control, std::function<void(const DRAWITEMSTRUCT& item)> draw);

} // namespace tk
