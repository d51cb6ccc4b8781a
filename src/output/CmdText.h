// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace output {

// Batch files are read by cmd: outside double quotes a caret takes the next character as it is, and
// & | < > start commands and redirections; a % starts a variable everywhere.

// The text written so that cmd passes it on as it is. insideQuotes: the line before it leaves a double
// quote open.
std::string ForCmd(const std::string& text, bool insideQuotes = false);

// Whether a double quote is open at the end of the line, as cmd reads it.
bool EndsInsideQuotes(const std::string& line);

} // namespace output
