// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The machine's load average over 1, 5 and 15 minutes and its number of processors, as a line of text:
// figures taken on a busy machine say so beside them.
std::string LoadAverage();
