// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/win32/Native.h"

namespace tk {

// The tip sizes itself to its text as the text is measured and clips what it draws there. A font may draw a
// text wider than it measures it (the stand-ins for MS Sans Serif under Wine do, by a pixel every few
// letters, and the last stroke of a "g" reaches out beyond its letter): the tip then grows to the text as it
// is drawn, so that its last letters show.
void FitTipsToDrawnText(HWND toolTips);

} // namespace tk
