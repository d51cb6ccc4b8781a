// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramHome.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

// An empty variable counts as unset, as the shell's ${NAME:-default} takes it.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::runtime_error CannotMake(const fs::path& home, const std::string& why) {
    return std::runtime_error("cannot create the program directory " + home.string() + ": " + why);
}

// The first folder of made that is still missing where a link stands in its place, pointing nowhere.
void RefuseDanglingLink(const fs::path& home, const fs::path& made) {
    fs::path at;
    for (const fs::path& part : made) {
        at /= part;
        std::error_code error;
        if (fs::is_symlink(fs::symlink_status(at, error)) && !fs::exists(at, error))
            throw CannotMake(home, (at == made ? std::string("it") : at.string()) +
                                       " is a symbolic link to " + fs::read_symlink(at, error).string() +
                                       ", which does not exist");
    }
}

} // namespace

fs::path ProgramHome() {
    if (const std::string home = Variable("TARVO_HOME"); !home.empty())
        return home;
    // A relative XDG_DATA_HOME is invalid and to be ignored.
    if (const fs::path data = Variable("XDG_DATA_HOME"); data.is_absolute())
        return data / "tarvo";
    if (const std::string home = Variable("HOME"); !home.empty())
        return fs::path(home) / ".local" / "share" / "tarvo";
    throw std::runtime_error("no program directory, as HOME is not set: set TARVO_HOME to the folder to use, "
                             "or XDG_DATA_HOME to a folder to make tarvo in");
}

// The existing part of the path is taken as the system takes it, links and all; what is left to make is
// taken as written, so that "new/../tarvo" makes tarvo alone.
fs::path MakeProgramHome(const fs::path& home) {
    std::error_code error;
    const fs::path named = fs::weakly_canonical(fs::absolute(home, error), error);
    if (error)
        throw CannotMake(home, error.message());
    RefuseDanglingLink(home, named);
    fs::create_directories(named, error);
    if (error)
        throw CannotMake(home, error.message());
    return named;
}
