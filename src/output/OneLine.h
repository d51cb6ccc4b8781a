// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace output {

// A line of a console script or batch file as written: a CR or LF from a stored text would end the line
// there, so each of them becomes a blank.
std::string OneLine(std::string line);

} // namespace output
