// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/LogFile.h"
#include "platform/PlannedStart.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// Starts a command line, written as Windows writes it, as a program of its own in currentDir (empty:
// this program's current directory), inheriting this program's environment. Returns 0 once the program
// runs, else the system's error code cut to 16 bits. showMode is how its window is shown where the
// platform shows windows (1: normally).
std::uint16_t StartProgram(const std::string& commandLine, const std::string& currentDir,
                           std::uint16_t showMode);

// How a started program ended.
struct ProgramEnd {
    bool failed = false; // a status other than 0, or ended by a signal
    std::string how;     // "exit status 3", "signal 9 (SIGKILL, Killed)"
};

// A program that runs on its own: whether it has ended is asked without waiting.
class StartedProgram {
public:
    struct State;
    explicit StartedProgram(std::shared_ptr<State> state) : state_(std::move(state)) {}
    // Nothing while it runs.
    std::optional<ProgramEnd> Ended() const;

private:
    std::shared_ptr<State> state_;
};

struct ProgramStarted {
    std::uint16_t error = 0; // as StartProgram returns it
    std::optional<StartedProgram> program;
};

// StartProgram with the start as PlanProgramStart found it for the line, and with the program's standard
// output and error going to log when it is open.
ProgramStarted StartPlannedProgram(const std::string& commandLine, const PlannedStart& start,
                                   const std::string& currentDir, std::uint16_t showMode, const LogFile& log);

} // namespace platform
