// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ProgramPlace.h"
#include "platform/ProgramPlaces.h"
#include "platform/WindowsCommandLine.h"

#include <optional>
#include <string>

namespace platform {

// The program a command line names, as starting the line finds it: where its name stands in the line,
// and where the program is taken from.
struct NamedProgram {
    ProgramCandidate name;
    ProgramPlace place;
};

// The first of the line's program candidates at which a program stands; when there is none, the first
// candidate, not found. Nothing for a line that names no program at all.
std::optional<NamedProgram> FindNamedProgram(const std::string& commandLine);
// The same with the programs of a walk over many lines, each looked for once.
std::optional<NamedProgram> FindNamedProgram(const std::string& commandLine, ProgramPlaces& places);

// The first of the command's program candidates that is a bare name (no separator) of a program on
// PATH, as a shell in currentFolder finds it; nothing when there is none.
std::optional<NamedProgram> FindProgramOnPath(const std::string& command, const std::string& currentFolder,
                                              ProgramPlaces& places);

} // namespace platform
