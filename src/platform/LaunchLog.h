// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace platform {

// The logs that keep the output of the programs a start runs: the game's, and QuakeSpy's.
inline constexpr const char* kLaunchLogName = "launch.log";
inline constexpr const char* kQuakeSpyLogName = "quakespy.log";

// Where the log of that name is kept: in this program's state folder, or on systems without one beside the
// data file in programFolder; nothing when no such folder can be named.
std::optional<std::string> LaunchLogPath(const std::string& logName, const std::string& programFolder);

} // namespace platform
