// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "output/CommandOptions.h"
#include "output/ConsoleScript.h"
#include "output/GlideVariables.h"
#include "platform/IoError.h"

#include <optional>
#include <string>
#include <vector>

namespace output {

// What the walks over all games write: each game's console script, batch file and shell script, and the
// clean-up of the first game's autoexec.cfg, planned once from the catalogue's games and the settings, so
// that the walks and the launch details cannot disagree.

// A game as the catalogue holds it, named as the game list names it.
struct GameFolder {
    int position = 0;
    std::string name;
    std::string directory;
    std::string command; // its first modification's, which its batch file and shell script start
};

// Every game of the catalogue's lines, one for each name of the game list.
std::vector<GameFolder> GameFolders(const std::vector<std::string>& catalogue,
                                    const std::vector<std::string>& names);

// The settings the files carry, the same for every game of a walk.
struct WalkSettings {
    SystemOptions options;
    GlideSettings glide;
    GameSettings game;
    QuakeWorldSettings quakeWorld;
};

enum class Writing {
    Always,           // the user's own file, rewritten whole with new bytes
    IfChanged,        // a file written anew from the settings: left as it is when it holds its bytes already
    ProgramIfChanged, // the same for a script that is run, created as a program where there is none
};

struct PlannedFile {
    std::string path;
    std::string bytes;
    Writing writing = Writing::IfChanged;
};

// One game's files in the order they are written: the console script walk's, then the batch walk's.
struct GameFiles {
    GameFolder game;
    bool folderExists = false; // without its folder the game gets no batch file, nor shell script
    // An error met finding where the console script goes: the console script walk stops at this game.
    std::optional<platform::IoError> scriptError;
    bool noScriptFolder = false;          // neither Id1 nor data1 (games 0 and 1: no Id1, or no folder)
    std::vector<PlannedFile> scriptFiles; // the cleaned autoexec.cfg of the first game, then the script
    std::vector<PlannedFile> batchFiles;  // the batch file, then the shell script where a shell runs it
};

struct GameFilesPlan {
    std::vector<GlideVariable> glide; // as the batch files and shell scripts set them
    std::vector<GameFiles> games;     // a game without a directory is passed over
};
GameFilesPlan PlanGameFiles(const std::vector<GameFolder>& games, const WalkSettings& settings);

} // namespace output
