// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Label.h"

namespace tk {

// Stores the wrapping and centering flags and has ShowAlignment apply both together.
void Label::SetWordWrap(bool wrap) {
    wordWrap_ = wrap;
    ShowAlignment();
}

void Label::SetCentered(bool centered) {
    centered_ = centered;
    ShowAlignment();
}

} // namespace tk
