// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BrowseFolder.h"

namespace platform {

// Fixed answers for Windows: browsing starts at drive C's root, and permissions mark no
// executables.
std::string FirstBrowseFolder() {
    return "c:\\";
}

bool ExecutablesByPermission() {
    return false;
}

} // namespace platform
