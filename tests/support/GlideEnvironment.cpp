// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/GlideEnvironment.h"

#include "support/TestEnvironment.h"

#include <initializer_list>

// Removes a fixed list of Glide variables from this process's environment; one that a launch sets
// but the list lacks would carry over into later tests.
void ForgetGlideVariables() {
    for (const char* name : {"SST_SCREENREFRESH", "SST_SWAP_EN_WAIT_ON_VSYNC", "SST_VIDEO_24BPP", "SST_GAMMA",
                             "FX_GLIDE_NO_SPLASH", "FX_GLIDE_SWAPINTERVAL", "SST_TEXMAP_DISABLE",
                             "SST_BACKPORCH", "SST_FASTMEM", "SST_FASTPCIRD", "SST_GRXCLK"})
        RemoveVariable(name);
}
