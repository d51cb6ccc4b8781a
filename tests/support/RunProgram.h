// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// Runs a program with its arguments, its first the program's own name, as a terminal would, and waits
// for it to end; its exit status, or -1 when it could not be started or did not end normally.
int RunProgram(const std::vector<std::string>& arguments);
