// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/FakeGameRecord.h"
#include "support/Program.h"
#include "support/TestEnvironment.h"

#include <string>
#include <utility>
#include <vector>

// A program folder as a user's who has three games, each in a folder of its own with the test game as its
// program "game" (with the system's ending for programs): Quake (with an old settings block in its
// autoexec.cfg), QuakeWorld, and Hexen II in a folder whose name holds a blank and a quote, with only data1.
// Its configurations are the five built-in ones and "Mine", which has options and is marked active. PATH
// holds only a folder of the site's own. The folders are written with the system's separator.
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

    // The site's folder of that name, with its final separator.
    std::string Folder(const std::string& name) const;

    Program program;
    std::string root = program.dir.Dir();
    std::string bin = Folder("bin"); // on PATH
    std::string quake, qw, hexen;
    std::vector<Game> games;
    std::string quakeSpy;
    std::string record = program.dir.File("record.txt");
    TdlgStart* s = nullptr;
    TformMain* f = nullptr;

private:
    ScopedVariable path_{"PATH", bin};
};
