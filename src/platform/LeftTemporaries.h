// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>

namespace platform {

// Removes from folder the new files that replacements of the named files began and never finished (the
// writer was killed): regular files named as TemporaryNameFor names them. Only the one program that uses the
// folder may call this, since a running replacement's file looks the same. What cannot be removed stays.
void RemoveLeftTemporaries(const std::string& folder, std::initializer_list<const char*> names);

} // namespace platform
