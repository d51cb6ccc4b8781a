// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/PlannedStart.h"

#include <string>
#include <vector>

namespace output {

// Why the program of a start cannot start, a sentence each, the working directory first, as the other
// problems may follow from it. The launch details list them all; a failed start names the first.
std::vector<std::string> StartProblems(const platform::PlannedStart& start);

// The message of a failed start: the run button's text and, on a line of its own, why, in the words of
// StartProblems or, where they find nothing, with the system's reason for error.
std::string FailedStartText(const platform::PlannedStart& start, int error);

} // namespace output
