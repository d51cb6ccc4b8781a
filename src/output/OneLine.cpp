// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/OneLine.h"

#include <algorithm>

namespace output {

// Most lines hold no line break: looking for each kind at once is quicker than going over every character.
std::string OneLine(std::string line) {
    if (line.find('\r') == std::string::npos && line.find('\n') == std::string::npos)
        return line;
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return line;
}

} // namespace output
