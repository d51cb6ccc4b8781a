// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "output/GlideVariables.h"
#include "platform/PlannedStart.h"

#include <string>
#include <vector>

namespace output {

// What a start starts, as the launch details and the logs of a start show it.

// A titled list, one item a line, indented; "none" when it has no item.
void AddList(std::vector<std::string>& lines, const std::string& title,
             const std::vector<std::string>& items);

// The program, its arguments and its working directory.
std::vector<std::string> StartLines(const platform::PlannedStart& start);

// The Glide variables the program gets from the launch; with the pass-through configuration, none.
std::vector<std::string> GlideLines(bool passThrough, const std::vector<GlideVariable>& variables);

} // namespace output
