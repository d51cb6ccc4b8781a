// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Fonts.h"

#include <QFont>

namespace tk {

// The font of a choice, resolved to the installed fonts once. Where the layouts' Windows fonts are missing,
// metric-compatible ones stand in for them.
QFont MakeFont(const FontChoice& choice);

} // namespace tk
