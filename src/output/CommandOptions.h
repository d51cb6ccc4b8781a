// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace output {

// What the Screen and System options add to a game's command line.
struct SystemOptions {
    int resolution = -1; // position in the resolution list, -1 for none
    bool window = false;
    std::string heapSize;
    bool sound = true;
    bool cdAudio = true;
    bool joystick = true;
};

// The option text, each option with a blank in front, in the order the games read them.
std::string CommandOptions(const SystemOptions& options);

} // namespace output
