// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HomeFolder.h"

#include <cstdlib>

namespace platform {

// Takes the home folder from USERPROFILE, or an empty string when it is unset; paths come back
// unexpanded, "~" included.
std::string HomeFolder() {
    const char* profile = std::getenv("USERPROFILE");
    return profile != nullptr ? profile : "";
}

std::string ExpandHome(const std::string& path) {
    return path;
}

} // namespace platform
