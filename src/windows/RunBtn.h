// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "output/GlideVariables.h"
#include "output/LaunchLog.h"
#include "platform/StartProgram.h"
#include "toolkit/Buttons.h"
#include "toolkit/Timer.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// A flat speed button that starts a program after its click handler has prepared it. It shows only its
// glyph, belongs to no group and never stays down.
class TRunButton : public tk::SpeedButton {
public:
    TRunButton(tk::Form& owner, std::string name, tk::Handle* parent);

    const std::string& CommandLine() const { return commandLine_; }
    void SetCommandLine(const std::string& commandLine) { commandLine_ = commandLine; }
    const std::string& CurrentDir() const { return currentDir_; }
    void SetCurrentDir(const std::string& currentDir) { currentDir_ = currentDir; }
    bool Close() const { return close_; }
    void SetClose(bool close) { close_ = close; }
    // Where the started program's output goes; empty: where this program's own goes.
    void SetLogPath(const std::string& logPath) { logPath_ = logPath; }
    // The Glide variables the program gets, which its log names.
    void SetLoggedVariables(const std::vector<output::GlideVariable>& variables) {
        loggedVariables_ = variables;
    }

    // A run button has no caption of its own.
    void SetCaption(const std::string&) = delete;

    // The click handler prepares the command line; then the button starts it, and waits until the program
    // has settled before it closes the windows.
    void Click() override;

    // A started program has settled once it has run for the settle time, or ended. Until then the windows
    // stay and answer, and a click of the button is ignored.
    bool Settling() const { return settling_.has_value(); }
    void SetSettleTime(std::chrono::milliseconds settleTime) { settleTime_ = settleTime; }

    // Closes the program's windows after a start with Close set.
    tk::Handler OnCloseProgram;

private:
    struct Settlement {
        platform::StartedProgram program;
        std::chrono::steady_clock::time_point until;
        bool close;
        output::FailedEnd failure; // what a failed end tells, but for how it ended and its last lines
        std::uint64_t headerSize;
    };

    void CheckSettled();

    std::string commandLine_;
    std::string currentDir_;
    bool close_ = false;
    std::string logPath_;
    std::vector<output::GlideVariable> loggedVariables_;
    std::chrono::milliseconds settleTime_;
    std::optional<Settlement> settling_;
    tk::Timer settleTimer_;
};
