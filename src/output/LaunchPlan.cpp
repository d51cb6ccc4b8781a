// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/LaunchPlan.h"

#include "output/ConsoleScript.h"

namespace output {

LaunchPlan PlanLaunch(const LaunchChoices& choices) {
    LaunchPlan plan;
    // The two are joined as they stand, so the directory must bring its own closing separator.
    // Both empty give an empty line, which DescribeLaunch reports as nothing to launch.
    plan.gameLine = choices.directory + choices.command;
    plan.currentDir = choices.directory;
    if (choices.passThrough) {
        plan.commandLine = plan.gameLine;
    } else {
        plan.commandLine = LaunchLineWithOptions(plan.gameLine, choices.options, choices.game);
        plan.environment = GlideVariables(choices.glide);
    }
    return plan;
}

std::string LaunchLineWithOptions(const std::string& gameLine, const SystemOptions& options, int position) {
    return LaunchLineWithOptions(gameLine, CommandOptions(options), position);
}

std::string LaunchLineWithOptions(const std::string& gameLine, const std::string& options, int position) {
    // Nothing is put between the game line and the options, so options that are not empty must
    // begin with their own blank.
    return gameLine + options + " +exec " + ScriptName(position);
}

} // namespace output
