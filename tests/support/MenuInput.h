// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/UserInput.h"

namespace tk {
class MenuItem;
class PopupMenu;
} // namespace tk

// A person at a list's right-click menu: the right click reaches the list through the window system, the
// menu opens, and its item is clicked or the menu is closed with Esc.
namespace user {

// Right-clicks the list and waits until its menu is open; false when none opened.
bool OpenMenu(const tk::Control& list, const tk::PopupMenu& menu);
void ClickMenuItem(const tk::PopupMenu& menu, const tk::MenuItem& item);
// Closes the open menu with Esc; false when it stayed open.
bool CloseMenu(const tk::PopupMenu& menu);
// Right-clicks the list and chooses the item in its menu; false when the menu did not open or stayed open.
bool ChooseMenuItem(const tk::Control& list, const tk::PopupMenu& menu, const tk::MenuItem& item);

} // namespace user
