// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ProgramPlace.h"

#include <map>
#include <string>
#include <utility>

namespace platform {

// The programs that the command lines of one walk over many games name, each looked for once: the lines of
// one game name its program again and again. What was found stays as found for the walk, which changes
// neither the current directory nor PATH.
class ProgramPlaces {
public:
    ProgramPlace Of(const std::string& name);                                       // PlaceOfProgram
    ProgramPlace OnPath(const std::string& name, const std::string& currentFolder); // PlaceOnPath
    bool IsWine(const std::string& path);                                           // IsWineProgram

private:
    std::map<std::string, ProgramPlace> of_;
    std::map<std::pair<std::string, std::string>, ProgramPlace> onPath_;
    std::map<std::string, bool> wine_;
};

} // namespace platform
