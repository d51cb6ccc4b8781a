// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/LeftTemporaryNames.h"

#include <map>
#include <string>

namespace platform {

// The temporaries that replacements killed in the middle left in the folders of one walk. A folder is
// listed once, at the first replacement into it; a file's temporaries are looked at once, at its first
// replacement, and those that are stale go: files of our name for it, no folder or reparse point, written
// to last longer ago than kStaleTemporaryAge, and this user's where the file system keeps owners. What
// cannot be removed stays, without an error.
class StaleTemporaries {
public:
    // For the file named target in folder, the path text before the name (empty, or ending in a separator).
    void RemoveFor(const std::string& folder, const std::string& target);

private:
    std::map<std::string, LeftTemporaryNames> folders_; // by the folder's text
};

} // namespace platform
