// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "output/GlideVariables.h"
#include "platform/PlannedStart.h"

#include <cstdint>
#include <string>
#include <vector>

namespace output {

// What the logs of the started programs hold, and what the player is told of a program that ended right
// after its start.

// The first lines of a start's log: what was started, where, and with which Glide variables.
std::vector<std::string> LogHeader(const platform::PlannedStart& start,
                                   const std::vector<GlideVariable>& glide);

// The last lines of the output a log holds behind its first headerSize bytes, at most count, each cut to a
// readable length; none when the log cannot be read.
std::vector<std::string> LastLinesOfLog(const std::string& path, std::uint64_t headerSize, std::size_t count);

// A program that ended with a failure before it settled.
struct FailedEnd {
    std::string program;                // as the start found it
    std::string how;                    // "exit status 3", "signal SIGKILL (Killed)"
    std::vector<std::string> lastLines; // of its output
    std::string log;                    // where its whole output is; empty when it has no log
    std::string logProblem;             // why it has none
};
std::string FailedEndText(const FailedEnd& end);

} // namespace output
