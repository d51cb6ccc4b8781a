// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/win32/Native.h"

#include <string>

namespace tk {

// How many pixels wider than the font measures the text (DrawText, each line) it draws it; 0 where it draws
// it within its measure. The stand-ins for MS Sans Serif under Wine draw a text a pixel wider every few
// letters than they measure it, and the last stroke of a "g" reaches out beyond its letter.
int DrawnBeyondMeasure(HFONT font, const std::wstring& text);

} // namespace tk
