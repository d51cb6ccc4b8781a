// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace platform {

// The folder a file dialog opens in before the user has chosen one: the root of drive C on Windows,
// the user's home folder elsewhere. It ends in the separator.
std::string FirstBrowseFolder();

// Whether a program is known by its execute permission rather than by its ".exe" name, so that a list of
// executable files must show the files that carry the permission as well.
bool ExecutablesByPermission();

} // namespace platform
