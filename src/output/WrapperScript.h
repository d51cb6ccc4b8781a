// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace output {

// A script installed in a program's place that starts the real program with a -basedir of its own, so
// that the game's folder is not where the game reads its data.
struct OwnBaseDirectory {
    std::string realProgram; // as the script names it; empty when it names none plainly
};

// What the text of a program says when it is such a script (it starts with "#!" and a line that is no
// comment passes -basedir); nothing otherwise.
std::optional<OwnBaseDirectory> ScriptsOwnBaseDirectory(const std::string& text);

} // namespace output
