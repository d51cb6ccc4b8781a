// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/win32/Native.h"

#include <string>

namespace tk {

// A push button's raised face, or a speed button's flat one that lets what lies beneath it show through.
enum class ButtonFace { Raised, Flat };

// From now on we draw the button: its glyph (a picture's name, "" for none; "<name>-disabled" while the
// button is disabled, where there is one) with the caption beside it, the two centred on the face.
void DrawFace(HWND button, ButtonFace face, const std::string& glyph);
// A flat face shows a raised edge while the pointer is over it, and a sunk one while it is pressed.
void TrackHover(HWND button);

} // namespace tk
