// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Buttons.h"

#include <string>

// A flat speed button that starts a program after its click handler has prepared it. It shows only its
// glyph, belongs to no group and never stays down.
class TRunButton : public tk::SpeedButton {
public:
    TRunButton(tk::Form& owner, std::string name, QWidget* parent);

    const std::string& CommandLine() const { return commandLine_; }
    void SetCommandLine(const std::string& commandLine) { commandLine_ = commandLine; }
    const std::string& CurrentDir() const { return currentDir_; }
    void SetCurrentDir(const std::string& currentDir) { currentDir_ = currentDir; }
    bool Close() const { return close_; }
    void SetClose(bool close) { close_ = close; }

    // A run button has no caption of its own.
    void SetCaption(const std::string&) = delete;

    // The click handler prepares the command line; then the button starts it.
    void Click() override;

    // Closes the program's windows after a start with Close set.
    tk::Handler OnCloseProgram;

private:
    std::string commandLine_;
    std::string currentDir_;
    bool close_ = false;
};
