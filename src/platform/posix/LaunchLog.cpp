// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LaunchLog.h"

#include <cstdlib>

namespace platform {
namespace {

// A relative XDG_STATE_HOME is to be ignored, as is an empty one.
std::optional<std::string> StateHome() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && state[0] == '/')
        return std::string(state);
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return std::string(home) + "/.local/state";
    return std::nullopt;
}

} // namespace

std::optional<std::string> LaunchLogPath(const std::string& logName, const std::string&) {
    const auto state = StateHome();
    if (!state)
        return std::nullopt;
    return *state + (state->ends_with('/') ? "" : "/") + "tarvo/" + logName;
}

} // namespace platform
