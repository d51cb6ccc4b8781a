// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/OneLine.h"

#include <algorithm>

namespace output {

// Swaps characters one for one, so the length stays and CR LF becomes two blanks.
std::string OneLine(std::string line) {
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return line;
}

} // namespace output
