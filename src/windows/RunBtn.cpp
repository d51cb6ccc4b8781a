// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/RunBtn.h"

#include "platform/StartProgram.h"

#include <stdexcept>

namespace {
constexpr int kCreatedSize = 45;
constexpr std::uint16_t kShowNormal = 1;
} // namespace

TRunButton::TRunButton(tk::Form& owner, std::string name, QWidget* parent)
    : tk::SpeedButton(owner, std::move(name), parent) {
    SetBounds(0, 0, kCreatedSize, kCreatedSize);
}

void TRunButton::Click() {
    // Only what this click's handler prepares is started: a handler that refuses leaves nothing to run.
    commandLine_.clear();
    tk::SpeedButton::Click();
    if (commandLine_.empty())
        return;
    if (platform::StartProgram(commandLine_, currentDir_, kShowNormal) != 0)
        throw std::runtime_error(
            "Failed to execute. Click on the tools icon and verify the working dir and command line.");
    if (close_ && OnCloseProgram)
        OnCloseProgram();
}
