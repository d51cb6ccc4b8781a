// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/LeftTemporaryNames.h"

#include <map>
#include <string>
#include <sys/types.h>
#include <utility>

namespace platform {

// The temporaries that replacements killed in the middle left in the folders of one walk. A folder is
// listed once, at the first replacement into it; a file's temporaries are looked at once, at its first
// replacement, and those that are stale go: regular files of our name for it, this user's, written to last
// longer ago than kStaleTemporaryAge. What cannot be removed stays, without an error.
class StaleTemporaries {
public:
    // For the file named target in the folder of that descriptor, which is looked through, never a path.
    void RemoveFor(int folder, const std::string& target);

private:
    // By the folder's device and inode: one folder, however it was reached.
    std::map<std::pair<dev_t, ino_t>, LeftTemporaryNames> folders_;
};

} // namespace platform
