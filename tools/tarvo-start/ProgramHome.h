// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

// The folder that the installed Tarvo uses as its program directory: $TARVO_HOME, else tarvo under
// $XDG_DATA_HOME, else ~/.local/share/tarvo. Throws std::runtime_error when none of them is known.
std::filesystem::path ProgramHome();
