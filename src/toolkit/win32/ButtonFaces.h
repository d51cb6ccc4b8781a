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
// A button that shows its glyph alone is named all the same, for screen readers: the name is its window
// text, which the face does not draw; a caption set later is drawn again.
void NameByGlyph(HWND button, const std::wstring& name);
bool NamedByGlyph(HWND button);
void ShowCaption(HWND button, const std::wstring& caption);
// A flat face shows a raised edge while the pointer is over it, and a sunk one while it is pressed.
void TrackHover(HWND button);

} // namespace tk
