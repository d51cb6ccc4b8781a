// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramHome.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

// An empty variable counts as unset, as the shell's ${NAME:-default} takes it.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

} // namespace

std::filesystem::path ProgramHome() {
    if (const std::string home = Variable("TARVO_HOME"); !home.empty())
        return home;
    // A relative XDG_DATA_HOME is invalid and to be ignored.
    if (const std::filesystem::path data = Variable("XDG_DATA_HOME"); data.is_absolute())
        return data / "tarvo";
    if (const std::string home = Variable("HOME"); !home.empty())
        return std::filesystem::path(home) / ".local" / "share" / "tarvo";
    throw std::runtime_error("no program directory: neither TARVO_HOME nor HOME is set");
}
