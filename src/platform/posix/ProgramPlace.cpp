// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramPlace.h"

#include "platform/CurrentDirectory.h"

#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

bool IsRegularFile(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// A Windows program starts with the letters MZ; it is started through wine, executable or not.
bool StartsAsWindowsProgram(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0)
        return false;
    char mark[2] = {};
    const bool windows = read(file, mark, sizeof mark) == sizeof mark && mark[0] == 'M' && mark[1] == 'Z';
    close(file);
    return windows;
}

bool IsProgramFile(const std::string& path) {
    return IsRegularFile(path) && (access(path.c_str(), X_OK) == 0 || StartsAsWindowsProgram(path));
}

// A folder of PATH that is no full path is taken in this program's current directory: the program starts
// in another one.
std::optional<std::string> FindOnPath(const std::string& name) {
    const std::string here = CurrentDirectory().value_or(".") + "/";
    const char* path = std::getenv("PATH");
    for (std::string rest = path != nullptr ? path : ""; !rest.empty();) {
        const std::size_t colon = rest.find(':');
        std::string folder = rest.substr(0, colon);
        rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
        if (!folder.starts_with('/'))
            folder = here + folder;
        const std::string candidate = folder.ends_with('/') ? folder + name : folder + "/" + name;
        if (IsProgramFile(candidate))
            return candidate;
    }
    return std::nullopt;
}

} // namespace

// A name with a separator is taken relative to this program's current directory; a bare name is looked
// for there and then on PATH.
ProgramPlace PlaceOfProgram(const std::string& name) {
    const std::string here = CurrentDirectory().value_or(".") + "/";
    if (name.find('/') != std::string::npos) {
        const std::string path = name.front() == '/' ? name : here + name;
        return {path, IsProgramFile(path)};
    }
    if (IsProgramFile(here + name))
        return {here + name, true};
    if (const auto onPath = FindOnPath(name))
        return {*onPath, true, true};
    return {here + name, false};
}

ProgramPlace PlaceOnPath(const std::string& name) {
    if (const auto onPath = FindOnPath(name))
        return {*onPath, true, true};
    return {name, false};
}

bool IsWineProgram(const std::string& path) {
    return IsRegularFile(path) && StartsAsWindowsProgram(path);
}

// PATH_MAX counts the terminating zero.
std::size_t LongestProgramPath() {
    return PATH_MAX - 1;
}

} // namespace platform
