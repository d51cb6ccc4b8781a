// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ProgramPlaces.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

// How a command line is started here: the file executed and the arguments it gets, found once for the
// start itself, the shell scripts and the launch details.
struct PlannedStart {
    std::string file;                   // what is executed; empty when the line names no program
    std::vector<std::string> arguments; // as the started program gets them, its own name first: a
                                        // shell in directory finds the same program by that name
    std::string directory;              // the working directory, as a full path
    std::string program;                // the program the line names, where it is taken from
    std::string bareName;               // the command's bare program name when PATH was searched for it
    bool found = false;                 // a program stands at program
    bool onPath = false;                // found by a search of PATH, not where the line points
    bool throughWine = false;           // a Windows program, which wine starts
    bool wineMissing = false;           // a Windows program, and no wine on PATH to start it: nothing starts
    bool directoryExists = false;       // the working directory is there
    std::optional<std::string> notAProgram; // not found: why what stands at program is no program
};

// The start of commandLine in currentDir (empty: this program's current directory). A launch line is the
// game's directory followed by its command: when the directory holds no program of the command's bare
// name (nor that name with ".exe"), the name is looked for on PATH as a shell in the directory looks for
// it, and the game still runs in its directory.
PlannedStart PlanProgramStart(const std::string& commandLine, const std::string& currentDir);
// The same with the programs of a walk over many lines, each looked for once.
PlannedStart PlanProgramStart(const std::string& commandLine, const std::string& currentDir,
                              ProgramPlaces& places);

} // namespace platform
