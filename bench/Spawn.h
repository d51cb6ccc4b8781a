// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// The floor of a program start: posix_spawn of the program, timed up to its successful exec, which is
// when posix_spawn returns. The child is waited for afterwards, untimed.
double SpawnSeconds(const std::string& program);

// Starts program in folder with descriptor 3 of the child being report; the caller waits for it.
pid_t SpawnReporting(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& folder, int report);
void WaitFor(pid_t child);
