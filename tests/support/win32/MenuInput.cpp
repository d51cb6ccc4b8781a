// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MenuInput.h"

#include "support/win32/MessagePump.h"
#include "support/win32/OpenMenu.h"
#include "toolkit/PopupMenu.h"
#include "toolkit/win32/Native.h"

#include <gtest/gtest.h>

namespace user {

// Opens, uses and closes a popup menu with posted Win32 input. The menu's own loop is paused
// whenever it waits for the user, and MenuWaiting tells the test so. The menu argument is not
// needed to find anything: the open menu is found by its window, its entry by the caption.
bool OpenMenu(const tk::Control& list, const tk::PopupMenu&) {
    RECT client{};
    GetClientRect(tk::Hwnd(list), &client);
    RightClickAt(list, client.right / 2, client.bottom / 2);
    return WaitUntil(win32::MenuWaiting);
}

void ClickMenuItem(const tk::PopupMenu&, const tk::MenuItem& item) {
    EXPECT_TRUE(win32::ClickOpenMenuItem(item.Caption())) << "the open menu has no entry " << item.Caption();
}

bool CloseMenu(const tk::PopupMenu&) {
    win32::CloseOpenMenu();
    return !win32::MenuWaiting();
}

bool ChooseMenuItem(const tk::Control& list, const tk::PopupMenu& menu, const tk::MenuItem& item) {
    if (!OpenMenu(list, menu))
        return false;
    ClickMenuItem(menu, item);
    return !win32::MenuWaiting();
}

} // namespace user
