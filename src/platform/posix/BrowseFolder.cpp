// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BrowseFolder.h"

#include "platform/HomeFolder.h"
#include "platform/Paths.h"

namespace platform {

// Browsing starts in the home folder, or at the root when HomeFolder finds none and returns empty
// text.
std::string FirstBrowseFolder() {
    const std::string home = HomeFolder();
    return home.empty() ? "/" : WithTrailingSeparator(home);
}

bool ExecutablesByPermission() {
    return true;
}

} // namespace platform
