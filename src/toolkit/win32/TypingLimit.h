// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/win32/Native.h"

#include <cstddef>

namespace tk {

// The user's typing into the edit stops where its text, as it is stored (FromWide), would grow past bytes:
// a character that would not fit is not taken, nor is a paste that would not fit whole. A longer text that
// the program shows stays as it is.
void LimitStoredBytes(HWND edit, std::size_t bytes);

} // namespace tk
