// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileWorkFloor.h"
#include "PlainCatalogue.h"
#include "Site.h"

#include <functional>
#include <optional>
#include <string>

// A site made ready for timed clicks of the settings window's OK and for their floor: the shipped data
// file, the catalogue that writeCatalogue writes, both windows open, and one untimed OK of each variant
// done. Before each OK one option takes one of two values in turn, so that the configuration it saves
// differs from the one the last OK saved.
class OkBench {
public:
    explicit OkBench(const std::function<void(Site&)>& writeCatalogue);

    // One OK, of the next variant: its click handler, from start to end.
    double Ok();
    // The same work done plainly: the data file's (see FileWorkFloor), and the catalogue's save of the game
    // shown (see CatalogueSave).
    double Floor();
    std::string FloorName() const;

private:
    Site site_;
    bool variant_ = false;
    std::optional<FileWorkFloor> files_;
    std::optional<CatalogueSave> catalogue_;
};
