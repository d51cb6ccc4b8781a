#pragma once

#include <cstddef>
#include <string>

namespace platform {

// Where starting a program of the given name takes it from, searched for as the system searches for
// it, and whether a program stands there. Without one, path is the name taken in the current directory.
struct ProgramPlace {
    std::string path;
    bool found = false;
};
ProgramPlace PlaceOfProgram(const std::string& name);

// The system takes no program from a longer path, so no longer name needs to be looked for.
std::size_t LongestProgramPath();

} // namespace platform
