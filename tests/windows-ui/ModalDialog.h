// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/win32/Native.h"

#include <functional>
#include <string>
#include <vector>

// A person in front of a dialog of the system, which runs a loop of its own until it closes.
namespace modal {

// Runs show, which opens a dialog and returns once it is closed; meanwhile, once the dialog is up, runs
// answer with it, as the user who reads and answers it. Whether the dialog came up.
bool Answer(const std::function<void()>& show, const std::function<void(HWND dialog)>& answer);

// The visible child windows of a class in a dialog, in their order.
std::vector<HWND> ChildrenOfClass(HWND dialog, const wchar_t* windowClass);

// The centre of a window's client area, where a click on it lands.
POINT Centre(HWND window);

} // namespace modal
