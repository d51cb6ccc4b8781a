// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "output/CommandOptions.h"
#include "output/GlideVariables.h"

#include <string>
#include <vector>

namespace output {

// What a launch starts from: the chosen game and modification, and the settings of the configuration.
struct LaunchChoices {
    bool passThrough = false; // the configuration that runs the game's plain command line
    int game = -1;            // the game's position in the game list
    std::string directory;    // the game's directory
    std::string command;      // the chosen modification's command
    SystemOptions options;
    GlideSettings glide; // as the saved configuration holds them
};

// What the launch button is given, and what is set in this program's environment for the game to inherit.
struct LaunchPlan {
    std::string gameLine;    // the directory followed by the command; empty: there is nothing to launch
    std::string commandLine; // what the button starts
    std::string currentDir;  // where it starts it
    std::vector<GlideVariable> environment; // none for the pass-through configuration
};
LaunchPlan PlanLaunch(const LaunchChoices& choices);

// The line of a launch with options, and of the shell scripts: the game line, the options, and the call
// of the console script of the game at position.
std::string LaunchLineWithOptions(const std::string& gameLine, const SystemOptions& options, int position);
// The same with the options' text (CommandOptions) made already.
std::string LaunchLineWithOptions(const std::string& gameLine, const std::string& options, int position);

} // namespace output
