// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/win32/Native.h"

namespace tk {

// The tip sizes itself to its text as the text is measured and clips what it draws there. Where the font
// draws the text wider than it measures it (DrawnText.h), the tip grows to the text as it is drawn, so that
// its last letters show.
void FitTipsToDrawnText(HWND toolTips);

} // namespace tk
