// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tk {

// A short name for a program folder, the same in every build and on every platform, that the later starts
// in the folder find the running program by: FNV-1a of the folder's bytes, in lower-case hexadecimal.
std::string FolderKey(const std::string& folder);

} // namespace tk
