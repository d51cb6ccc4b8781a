// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <string>

namespace tk {

struct FontChoice {
    std::string family;
    int pixelHeight = 11;
    bool bold = false;
    bool italic = false;
};

// The window font of both windows: MS Sans Serif, 8 point.
inline const FontChoice kWindowFont{"MS Sans Serif", 11, false, false};

// Where the layouts' Windows fonts are missing, metric-compatible ones stand in for them.
QFont MakeFont(const FontChoice& choice);

} // namespace tk
