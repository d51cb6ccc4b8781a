// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramPlace.h"

#include "platform/CurrentDirectory.h"

#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <string_view>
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

// The folders of PATH as a POSIX shell takes them: an empty entry (leading, trailing or doubled) and "."
// are the current folder, and a folder that is no full path is taken in it.
std::optional<std::string> FindOnPath(const std::string& name, const std::string& currentFolder) {
    const char* path = std::getenv("PATH");
    if (path == nullptr)
        return std::nullopt;
    const std::string here = currentFolder.ends_with('/') ? currentFolder : currentFolder + "/";
    const std::string_view entries = path;
    for (std::size_t begin = 0;;) {
        const std::size_t colon = entries.find(':', begin);
        std::string folder(entries.substr(begin, colon == std::string_view::npos ? colon : colon - begin));
        if (folder.empty() || folder == ".")
            folder = here;
        else if (!folder.starts_with('/'))
            folder = here + folder;
        const std::string candidate = folder.ends_with('/') ? folder + name : folder + "/" + name;
        if (IsProgramFile(candidate))
            return candidate;
        if (colon == std::string_view::npos)
            return std::nullopt;
        begin = colon + 1;
    }
}

// A program named without an extension, and missing, is taken with ".exe", as Windows takes it: a Windows
// program copied over keeps its extension, and its command line may leave it out.
std::optional<std::string> ProgramAt(const std::string& path) {
    if (IsProgramFile(path))
        return path;
    const std::size_t leaf = path.find_last_of('/');
    const bool hasExtension = path.find('.', leaf == std::string::npos ? 0 : leaf + 1) != std::string::npos;
    if (!hasExtension && IsProgramFile(path + ".exe"))
        return path + ".exe";
    return std::nullopt;
}

} // namespace

// A name with a separator is taken relative to this program's current directory, unless it is a full path;
// a bare name is looked for there and then on PATH.
ProgramPlace PlaceOfProgram(const std::string& name) {
    const std::string here = name.starts_with('/') ? std::string() : CurrentDirectory().value_or(".") + "/";
    const bool bare = name.find('/') == std::string::npos;
    const std::string path = here + name;
    if (const auto program = ProgramAt(path))
        return {*program, true};
    if (const auto onPath = bare ? FindOnPath(name, here) : std::nullopt)
        return {*onPath, true, true};
    return {path, false};
}

ProgramPlace PlaceOnPath(const std::string& name, const std::string& currentFolder) {
    if (const auto onPath = FindOnPath(name, currentFolder))
        return {*onPath, true, true};
    return {name, false};
}

bool IsWineProgram(const std::string& path) {
    return IsRegularFile(path) && IsWineProgramFile(path);
}

bool IsWineProgramFile(const std::string& path) {
    return StartsAsWindowsProgram(path);
}

// PATH_MAX counts the terminating zero.
std::size_t LongestProgramPath() {
    return PATH_MAX - 1;
}

} // namespace platform
