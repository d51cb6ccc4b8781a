// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/win32/Native.h"

namespace tk {

// Ctrl+A selects the edit's whole text, as it does in the edits of the newer systems and under Qt; the
// system's older edit only beeps at it.
void SelectAllOnCtrlA(HWND edit);

} // namespace tk
