// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace output {

// The settings of the 3Dfx Glide driver, as the settings window shows them.
struct GlideSettings {
    std::string refresh; // the selected refresh-rate item, empty for none
    bool refreshSync = false;
    bool gamma = false;
    std::string gammaValue;
    bool logo = false;
    bool bufferSwapSync = false;
    bool textureMapping = true;
    bool lensFlare = false;
    bool fastMemory = false;
    bool fastPciRead = false;
    std::string overclock; // the selected overclock item, empty for none
};

struct GlideVariable {
    std::string name;
    std::string value;
};

// The variables that the settings set, in the order the driver's table gives; a variable whose
// condition does not hold is left out, never given a value of 0.
std::vector<GlideVariable> GlideVariables(const GlideSettings& settings);

// "SET NAME=value", the line of a batch file that stands for the variable; cmd takes the value as it is.
std::string BatchLine(const GlideVariable& variable);

} // namespace output
