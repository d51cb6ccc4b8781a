// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace output {

// Where the walks over all games write for a game in directory (ending in the separator), whatever the
// case of the folders and files there. Throw IoError when a folder cannot be listed.

// The game's console script: games 0 and 1 keep it in Id1, the others in Id1 where they have one, else in
// data1. Nothing when that folder is not there.
std::optional<std::string> ScriptPath(int position, const std::string& directory);

// The autoexec.cfg that loses an old settings block: the first game's, in its Id1.
std::string AutoexecPath(const std::string& directory);

} // namespace output
