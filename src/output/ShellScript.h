// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "output/GlideVariables.h"
#include "platform/PlannedStart.h"

#include <string>
#include <vector>

namespace output {

// A shell script that starts a game as a launch does: its head (ShellScriptHead) exports the Glide
// variables; then it changes into the game's directory and execs the program with its arguments, each
// quoted so that the shell takes every character of it as it is, followed by the script's own arguments.
// Lines end in LF.
std::string ShellScript(const std::string& head, const platform::PlannedStart& start);
// The lines of every shell script with these variables, before the game's own.
std::string ShellScriptHead(const std::vector<GlideVariable>& variables);

// The program as found, with its arguments, each quoted for a shell: a line that starts in a terminal what
// the launch starts.
std::string ShellCommandLine(const platform::PlannedStart& start);

// The text in single quotes, a single quote in it written as '\''.
std::string ShellQuoted(const std::string& text);

// The shell script's name: the QuakeWorld client's is its own.
std::string ShellScriptName(int position);

} // namespace output
