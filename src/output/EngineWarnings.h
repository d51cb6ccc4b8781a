// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/PlannedStart.h"

#include <optional>
#include <string>
#include <vector>

namespace output {

// What is known of the engine a launch starts that spoils the game, in plain words: a heap smaller than
// the engine's own default, and a script on PATH that starts the engine on a base folder of its own
// instead of the game's (the game at position, whose console script would go unread).
// programText is the start of the program's file when it was found on PATH (ProgramTextOnPath).
std::vector<std::string> EngineWarnings(const platform::PlannedStart& start,
                                        const std::optional<std::string>& programText, int position);

// The start of the program a start found on PATH, enough to tell a wrapper script; nothing otherwise.
std::optional<std::string> ProgramTextOnPath(const platform::PlannedStart& start);

} // namespace output
