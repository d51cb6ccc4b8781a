// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/CommandOptions.h"

#include <array>

namespace output {

namespace {
// Turns the option settings into one text to append to a command line. A setting adds text where
// it departs from its default, so a default SystemOptions gives an empty text.
constexpr std::array<const char*, 6> kResolutions{
    " -width 1024 -height 768", " -width 800 -height 600", " -width 640 -height 480",
    " -width 512 -height 384",  " -width 320 -height 240", " -width 320 -height 200",
};
}

std::string CommandOptions(const SystemOptions& options) {
    std::string text;
    // Positions 0 to 5 pick a row; -1 or 6 adds no size.
    if (options.resolution >= 0 && std::size_t(options.resolution) < kResolutions.size())
        text += kResolutions[std::size_t(options.resolution)];
    if (options.window)
        text += " -window";
    if (!options.heapSize.empty())
        text += " -heapsize " + options.heapSize;
    if (!options.sound)
        text += " -nosound";
    if (!options.cdAudio)
        text += " -nocdaudio";
    if (!options.joystick)
        text += " -nojoy";
    return text;
}

} // namespace output
