// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The popup menu that waits for the user (MessagePump.h), as a person sees and uses it.
namespace user::win32 {

// Clicks the entry with the caption in the open menu; false when it has none.
bool ClickOpenMenuItem(const std::string& caption);
// Closes the open menu with Esc.
void CloseOpenMenu();

} // namespace user::win32
