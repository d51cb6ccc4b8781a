// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/win32/Native.h"

#include <functional>

namespace tk {

class PopupMenu;

// A right click on the window (or the menu key while it has the focus) opens the menu that menu gives in
// place of the window's own; nullptr opens none.
void OpenOnContextMenu(HWND window, std::function<PopupMenu*()> menu);

} // namespace tk
