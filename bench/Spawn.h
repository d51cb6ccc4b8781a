// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

// The floor of a program start: posix_spawn of program with arguments (its own name first) as a launch
// starts a game, in folder, in a session of its own, with only the standard descriptors open; timed up to
// its successful exec, which is when posix_spawn returns. The child is waited for afterwards, untimed.
double SpawnSeconds(const std::string& program, const std::vector<std::string>& arguments,
                    const std::string& folder);

// This program's environment with the variables of set given their values.
std::vector<std::string> EnvironmentWith(const std::vector<std::pair<std::string, std::string>>& set);

// Starts program in folder with environment, descriptor 3 of the child being report and its errors
// discarded; the caller waits for it.
pid_t SpawnReporting(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& folder, int report, const std::vector<std::string>& environment);
void WaitFor(pid_t child);

// Waits until every child of this program has ended and been collected, by whichever thread collects it:
// a start measured next does not share the machine with the last one.
void WaitForNoChildren();
