// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/CfgRecord.h"
#include "store/UnreadFiles.h"

#include <string>
#include <vector>

// The configuration at this position runs the game's plain command line; the ones from kFirstUserConfig on
// are the user's own, which can be deleted.
inline constexpr int kPassThroughConfig = 4;
inline constexpr int kFirstUserConfig = 5;

// The values both windows share for the whole run. The program entry creates one and hands it to both.
struct SharedValues {
    std::string AppDir;     // program directory, ending in the separator once set
    std::string GameDir;    // directory of the selected game
    std::string GameCmd;    // command of the selected game and modification
    std::string LaunchLine; // command line under composition
    std::string QSpyDir;    // folder last chosen for QuakeSpy
    bool AddingConfig = false;

    std::string DatPath;              // full path of the configuration data file
    store::TCfgRecord CfgRec;         // the one working configuration record
    std::vector<std::string> ModCmds; // command of each modification of the selected game
    bool AddingGame = false;
    bool AddingMod = false;

    store::UnreadFiles Unread; // store files that a failed load left unread, not to be saved over
};
