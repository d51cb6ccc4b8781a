// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

namespace platform {

// Where starting a program of the given name takes it from, searched for as the system searches for
// it, and whether a program stands there; a name without an extension that is missing is also tried with
// ".exe", as Windows tries it. Without one, path is the name taken in the current directory.
struct ProgramPlace {
    std::string path;
    bool found = false;
    bool searched = false; // found in one of the folders the system searches, not where the name points
};
ProgramPlace PlaceOfProgram(const std::string& name);

// A bare name looked for on PATH alone, where the system keeps the programs it installs for everyone, as a
// shell in currentFolder looks for it: the folders of PATH that are no full path are taken there. Windows
// games name their programs in their own folders: there, nothing is looked for.
ProgramPlace PlaceOnPath(const std::string& name, const std::string& currentFolder);

// Whether the program at path is a Windows program that this system starts through wine.
bool IsWineProgram(const std::string& path);
// The same for a path known to hold a regular file, which is then only read.
bool IsWineProgramFile(const std::string& path);

// The system takes no program from a longer path, so no longer name needs to be looked for.
std::size_t LongestProgramPath();

} // namespace platform
