// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "output/GameFiles.h"

#include <string>
#include <vector>

namespace output {

// A game's file that a walk could not write: the walk left that game's other files of the walk as they were
// and went on with the next game.
struct UnwrittenFile {
    GameFolder game;
    std::string error; // the failed step, naming the file and the system's reason
};

// Whether folder is the game at position game, or lies in its directory: a file there left unwritten
// would have the game start without what the launch gives it.
bool ConcernsGame(const GameFolder& folder, int game, const std::string& directory);
// Whether one of the files concerns that game.
bool ConcernsGame(const std::vector<UnwrittenFile>& unwritten, int game, const std::string& directory);

// The one message of a walk that left files unwritten: each file with its game and the reason.
std::string UnwrittenFilesText(const std::vector<UnwrittenFile>& unwritten);

} // namespace output
