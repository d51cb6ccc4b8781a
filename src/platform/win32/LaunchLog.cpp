// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LaunchLog.h"

#include "platform/Paths.h"

namespace platform {

// The program folder is where the user keeps everything of this program.
std::optional<std::string> LaunchLogPath(const std::string& logName, const std::string& programFolder) {
    if (programFolder.empty())
        return std::nullopt;
    return WithTrailingSeparator(programFolder) + logName;
}

} // namespace platform
