// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The test's hand on the program's loop under Win32. Input is posted to the windows as the window system
// posts a real click or key press, then handed to the loop here: the messages are dispatched as the
// program's loop dispatches them (tk::ProcessPendingMessages), so that the forms' key handling sees them.
//
// A popup menu runs a loop of its own (TrackPopupMenu) until it closes. While it waits for the user, the
// test goes on, as a person looks at the open menu: the messages of the next delivery reach the menu's loop.
namespace user::win32 {

// Dispatches the messages waiting now, and those they bring, until none waits or a menu waits for the user.
void Deliver();
// Whether a popup menu is open and waiting for the user.
bool MenuWaiting();

} // namespace user::win32
