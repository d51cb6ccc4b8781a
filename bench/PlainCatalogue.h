// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PlainFiles.h"

#include <string>
#include <utility>
#include <vector>

// A game of the catalogue as a plain program keeps it.
struct PlainGame {
    std::string number;
    std::string name;
    std::string directory;
    std::vector<std::pair<std::string, std::string>> modifications; // name and command
};

// The save of one game of the catalogue, done plainly: the file read and split into lines, the lines
// parsed into games and modifications, the game's block put in, the lines composed again and joined with
// CR LF behind the byte-order mark the file starts with, and the file replaced durably where that
// differs from what it holds.
class CatalogueSave {
public:
    // The game shown at g, as the file at path holds it now.
    CatalogueSave(std::string path, std::size_t g);
    double Seconds() const;
    std::size_t Games() const { return games_; }

private:
    std::string path_;
    std::size_t g_;
    PlainGame shown_;
    std::size_t games_ = 0;
};
