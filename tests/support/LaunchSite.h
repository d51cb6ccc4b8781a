// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/FakeGameRecord.h"
#include "support/Program.h"

#include <string>
#include <utility>
#include <vector>

// A program folder as a user's who has three games, each in a folder of its own with the test game as its
// program: Quake (with an old settings block in its autoexec.cfg), QuakeWorld, and Hexen II in a folder
// whose name holds a blank and a quote, with only data1. Its configurations are the five built-in ones and
// "Mine", which has options and is marked active. PATH holds only a folder of the site's own.
class LaunchSite {
public:
    struct Game {
        std::string name;
        std::string directory;
        std::vector<std::pair<std::string, std::string>> modifications; // name and command
    };

    LaunchSite();
    ~LaunchSite();
    LaunchSite(const LaunchSite&) = delete;
    LaunchSite& operator=(const LaunchSite&) = delete;

    // Writes the catalogue of games and quakeSpy, then starts the program and shows the start window.
    void StartShown();
    // The record of the game started last, once its start has settled; the record file is removed, so that
    // the next start records anew.
    FakeGameRecord Started();

    Program program;
    std::string root;
    std::string bin; // on PATH
    std::string quake, qw, hexen;
    std::vector<Game> games;
    std::string quakeSpy;
    std::string record = program.dir.File("record.txt");
    TdlgStart* s = nullptr;
    TformMain* f = nullptr;

private:
    std::string previousPath_;
};
