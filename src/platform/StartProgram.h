// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Starts a command line, written as Windows writes it, as a program of its own in currentDir (empty:
// this program's current directory), inheriting this program's environment. Returns 0 once the program
// runs, else the system's error code cut to 16 bits. showMode is how its window is shown where the
// platform shows windows (1: normally).
std::uint16_t StartProgram(const std::string& commandLine, const std::string& currentDir,
                           std::uint16_t showMode);

} // namespace platform
