// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tk {

// Puts the text on the desktop's clipboard, which other programs paste from.
void CopyToClipboard(const std::string& text);

} // namespace tk
