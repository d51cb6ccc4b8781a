// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Layout.h"

namespace tk {

// What each implementation of the toolkit does for the layouts (shared/Layout.cpp builds them).

// Gives the control the font; a control already drawn in it is left as it is.
void SetLayoutFont(Control& control, const FontChoice& font);

struct NaturalSize {
    int width;
    int height;
};
// The size the control needs for the row's caption, in the control's font.
NaturalSize NaturalSizeOf(const Control& control, const ControlRow& row);

} // namespace tk
