#include "platform/ProgramPlace.h"

#include "platform/CurrentDirectory.h"

#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

bool IsExecutableFile(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && access(path.c_str(), X_OK) == 0;
}

} // namespace

// A name with a separator is taken relative to this program's current directory; a bare name is looked
// for there and then on PATH.
ProgramPlace PlaceOfProgram(const std::string& name) {
    const std::string here = CurrentDirectory().value_or(".") + "/";
    if (name.find('/') != std::string::npos) {
        const std::string path = name.front() == '/' ? name : here + name;
        return {path, IsExecutableFile(path)};
    }
    if (IsExecutableFile(here + name))
        return {here + name, true};
    const char* path = std::getenv("PATH");
    for (std::string rest = path != nullptr ? path : ""; !rest.empty();) {
        const std::size_t colon = rest.find(':');
        const std::string folder = rest.substr(0, colon);
        rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
        const std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
        if (IsExecutableFile(candidate))
            return {candidate, true};
    }
    return {here + name, false};
}

// PATH_MAX counts the terminating zero.
std::size_t LongestProgramPath() {
    return PATH_MAX - 1;
}

} // namespace platform
