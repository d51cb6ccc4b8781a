// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

// The folder that the installed Tarvo uses as its program directory: $TARVO_HOME, else tarvo under
// $XDG_DATA_HOME, else ~/.local/share/tarvo. Throws std::runtime_error when none of them is known.
std::filesystem::path ProgramHome();

// Makes the program directory home where it is missing, and only it and the folders it lies in: a ".."
// takes back a folder that is yet to be made instead of making it. Returns the folder it names, which a
// ".." after an existing link names as the system does. Throws std::runtime_error saying why it cannot
// be made, a link that points nowhere included.
std::filesystem::path MakeProgramHome(const std::filesystem::path& home);
