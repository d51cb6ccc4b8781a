// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LaunchLog.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// A null value removes the variable, which is a different case from setting it to an empty string;
// the table below needs both.
void SetOrUnset(const char* name, const char* value) {
    if (value != nullptr)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

TEST(LaunchLog, IsKeptInTheStateFolder) {
    // XDG_STATE_HOME counts only as an absolute path, with or without a slash at its end. Unset,
    // empty or relative, it gives way to .local/state under HOME, and without a usable HOME there
    // is no path.
    const struct {
        const char* state;
        const char* home;
        std::optional<std::string> path;
    } cases[] = {
        {"/var/state", "/home/ranger", "/var/state/tarvo/launch.log"},
        {"/var/state/", "/home/ranger", "/var/state/tarvo/launch.log"},
        {nullptr, "/home/ranger", "/home/ranger/.local/state/tarvo/launch.log"},
        {"", "/home/ranger", "/home/ranger/.local/state/tarvo/launch.log"},
        {"relative/state", "/home/ranger", "/home/ranger/.local/state/tarvo/launch.log"},
        {nullptr, nullptr, std::nullopt},
        {nullptr, "", std::nullopt},
    };
    // Copied into a string, because setenv may invalidate the pointer that getenv returned.
    const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.state != nullptr ? c.state : "(unset)") + " " +
                     (c.home != nullptr ? c.home : "(unset)"));
        SetOrUnset("XDG_STATE_HOME", c.state);
        SetOrUnset("HOME", c.home);
        EXPECT_EQ(platform::LaunchLogPath(platform::kLaunchLogName, "/games/tarvo/"), c.path);
    }
    // The environment belongs to the whole process, so later tests would otherwise run with the
    // last case's empty HOME.
    unsetenv("XDG_STATE_HOME");
    setenv("HOME", home.c_str(), 1);
}

} // namespace
