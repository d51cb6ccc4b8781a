// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BrowseFolder.h"

#include "platform/Paths.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace platform {

std::string FirstBrowseFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0')
        return WithTrailingSeparator(home);
    const passwd* user = getpwuid(getuid());
    if (user != nullptr && user->pw_dir != nullptr && *user->pw_dir != '\0')
        return WithTrailingSeparator(user->pw_dir);
    return "/";
}

bool ExecutablesByPermission() {
    return true;
}

} // namespace platform
