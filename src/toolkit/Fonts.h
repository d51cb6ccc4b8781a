// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tk {

// A font as the layouts name it, a plain value: each implementation resolves it to an installed font.
struct FontChoice {
    std::string family;
    int pixelHeight = 11;
    bool bold = false;
    bool italic = false;
};

// The window font of both windows: MS Sans Serif, 8 point.
inline const FontChoice kWindowFont{"MS Sans Serif", 11, false, false};

} // namespace tk
