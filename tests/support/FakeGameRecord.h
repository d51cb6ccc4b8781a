// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// What the fake game recorded: which copy of it ran, its arguments, its working directory and its Glide
// environment.
struct FakeGameRecord {
    int pid = 0;
    std::string cwd;
    std::string file; // the copy of the program that ran
    std::string name; // its own name, as it was given it
    std::string line; // its command line, as Windows handed it over (Windows only)
    std::vector<std::string> arguments;
    std::vector<std::string> environment; // "NAME=value"
    int descriptors = -1;                 // open beyond standard input, output and error
};

// Points the fake game at a record file; the started game inherits the setting.
void RecordFakeGameTo(const std::string& path);
// Waits for the record to appear (the game runs on its own) and reads it; false when it never came.
bool WaitForRecord(const std::string& path, FakeGameRecord& record);
