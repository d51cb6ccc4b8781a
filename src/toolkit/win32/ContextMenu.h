// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/win32/Native.h"

namespace tk {

class PopupMenu;

// A right click on the window (or the menu key while it has the focus) opens the menu in place of the
// window's own.
void OpenOnContextMenu(HWND window, PopupMenu& menu);

} // namespace tk
