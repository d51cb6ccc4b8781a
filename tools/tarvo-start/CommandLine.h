// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// Answers --help and --version on standard output, and any other argument with a one-line message on
// standard error. Nothing when there is no argument and the program is to start; else the exit status.
std::optional<int> AnswerArguments(int argc, char** argv);
