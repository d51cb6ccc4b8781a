// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The names of the entries of the folder, without "." and ".."; nothing where no folder stands. Throws
// IoError when the folder is there but cannot be listed.
std::optional<std::vector<std::string>> FolderNames(const std::string& folder);

} // namespace platform
