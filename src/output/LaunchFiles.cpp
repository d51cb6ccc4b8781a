// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/LaunchFiles.h"

#include "output/ConsoleScript.h"
#include "output/GamePositions.h"
#include "platform/FileTests.h"
#include "platform/Paths.h"

namespace output {

std::optional<std::string> ScriptPath(int position, const std::string& directory) {
    // For games 0 and 1 a missing folder ends the search here, before any folder is matched; later
    // games go straight to the matching.
    if (position <= kQuakeWorldPosition && !platform::DirectoryExists(directory))
        return std::nullopt;
    auto scripts = platform::MatchCaseFolder(directory + "Id1");
    if (!scripts && position > kQuakeWorldPosition)
        scripts = platform::MatchCaseFolder(directory + "data1");
    if (!scripts)
        return std::nullopt;
    // Game 2 with data1 but no Id1 gets its script name behind the matched data1 folder.
    return *scripts + platform::kSeparator + ScriptName(position);
}

std::string AutoexecPath(const std::string& directory) {
    // The folder's case is settled first, because the file is then matched inside that folder.
    return platform::MatchCase(platform::MatchCase(directory + "Id1") + platform::kSeparator +
                               "autoexec.cfg");
}

} // namespace output
