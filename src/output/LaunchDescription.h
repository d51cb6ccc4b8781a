// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "output/GameFiles.h"
#include "output/LaunchPlan.h"
#include "platform/PlannedStart.h"

#include <optional>
#include <string>
#include <vector>

namespace output {

// What a launch of the current choices would do, found without writing or changing anything.

struct LaunchSetting {
    bool configurationChosen = false;
    LaunchChoices choices;
    std::string dataFile; // the configuration data file, which the launch saves first
    std::vector<GameFolder> games;
    WalkSettings walk;    // what the scripts and batch files carry
    std::string quakeSpy; // the QuakeSpy program as the settings window names it
};

struct LaunchDescription {
    bool passThrough = false;
    LaunchPlan plan;
    platform::PlannedStart start;
    std::string commandLine;        // what starts the same program in a terminal
    std::vector<std::string> files; // every file the launch writes, in the order it writes them
    std::optional<std::string> gameLog, quakeSpyLog; // where the started programs' output is kept
    std::vector<std::string> problems;               // in plain words
};
LaunchDescription DescribeLaunch(const LaunchSetting& setting);

// The description as lines of text: program, arguments, working directory, command line, Glide
// variables, files and problems.
std::vector<std::string> DescriptionText(const LaunchDescription& description);

} // namespace output
