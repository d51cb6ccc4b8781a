// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileWorkFloor.h"
#include "Site.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// A site made ready for timed launches and for their floor: the shipped data file, the catalogue that
// writeCatalogue writes, both windows open, and one untimed launch of each variant done, which shows what
// a launch writes and with which bytes (the first creates every file). With changeOptions, every option
// takes one of two values in turn, so that every script and batch file differs from the one the last
// launch wrote; otherwise nothing changes between launches.
class LaunchBench {
public:
    LaunchBench(const std::function<void(Site&)>& writeCatalogue, bool changeOptions);

    // One launch, of the next variant: from the start of the LAUNCH! click handler to the game's exec.
    double Launch();
    // The same work done plainly: the file work of the next variant (see FileWorkFloor), then the same
    // spawn.
    double Floor();
    // Before each side: the last game collected, the disk's queue written.
    static void Settle();

    std::string FloorName() const;

private:
    // The launch's spawn, done plainly: the program and arguments the launch started, in its folder.
    struct GameStart {
        std::string program;
        std::vector<std::string> arguments;
        std::string folder;
    };

    GameStart StartOfLastLaunch() const;

    Site site_;
    bool changeOptions_ = false;
    bool variant_ = false;
    std::optional<FileWorkFloor> files_;
    GameStart start_;
};
