// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ProgramPlace.h"

#include <map>
#include <set>
#include <string>
#include <utility>

namespace platform {

// The programs that the command lines of one walk over many games name, and the folders they start in,
// each looked at once: the lines of one game name its program and its folder again and again. What was
// found stays as found for the walk, which changes neither the current directory nor PATH.
class ProgramPlaces {
public:
    ProgramPlace Of(const std::string& name);                                       // PlaceOfProgram
    ProgramPlace OnPath(const std::string& name, const std::string& currentFolder); // PlaceOnPath
    bool IsWine(const std::string& path);                                           // IsWineProgram
    bool FolderExists(const std::string& folder);                                   // DirectoryExists
    // A folder found by a way through it: it need not be looked at again.
    void NoteFolder(const std::string& folder);

private:
    ProgramPlace Noted(ProgramPlace place);

    std::map<std::string, ProgramPlace> of_;
    std::map<std::pair<std::string, std::string>, ProgramPlace> onPath_;
    std::map<std::string, bool> wine_;
    std::map<std::string, bool> folders_;
    std::set<std::string> programFiles_; // the paths found to hold programs, each a regular file
};

} // namespace platform
