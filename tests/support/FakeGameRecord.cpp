// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakeGameRecord.h"

#include "platform/Environment.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

// Carries the fake game's report back to a test: the first function names the record file in the
// environment that the game inherits, so it has to be called before the launch, and the second
// waits for that file and sorts its key=value lines into the struct.
void RecordFakeGameTo(const std::string& path) {
    platform::SetEnvironmentValue("TARVO_FAKE_GAME_RECORD", path);
}

bool WaitForRecord(const std::string& path, FakeGameRecord& record) {
    using namespace std::chrono_literals;
    // The game writes under another name and renames the file when done, so a record that exists
    // is complete.
    for (auto waited = 0ms; !std::filesystem::exists(path); waited += 10ms) {
        if (waited > 20s)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        const std::size_t equals = line.find('=');
        // Split at the first =, so env=SST_GAMMA=1.3 gives the value SST_GAMMA=1.3.
        const std::string key = line.substr(0, equals), value = line.substr(equals + 1);
        if (key == "pid")
            record.pid = std::stoi(value);
        else if (key == "cwd")
            record.cwd = value;
        else if (key == "file")
            record.file = value;
        else if (key == "name")
            record.name = value;
        else if (key == "line")
            record.line = value;
        else if (key == "arg")
            record.arguments.push_back(value);
        else if (key == "env")
            record.environment.push_back(value);
        else if (key == "descriptors")
            record.descriptors = std::stoi(value);
    }
    return true;
}
