// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HomeFolder.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace platform {

// Takes the home folder from HOME, else from the user database, and puts it in place of a leading
// ~. When neither source has one, the path comes back unchanged.
std::string HomeFolder() {
    std::string home;
    if (const char* variable = std::getenv("HOME"); variable != nullptr && *variable != '\0')
        home = variable;
    else if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr)
        home = user->pw_dir;
    while (home.size() > 1 && home.back() == '/')
        home.pop_back();
    return home;
}

std::string ExpandHome(const std::string& path) {
    if (path != "~" && path.rfind("~/", 0) != 0)
        return path;
    const std::string home = HomeFolder();
    if (home.empty())
        return path;
    if (path == "~")
        return home;
    // A home of / is dropped here, so ~/x becomes /x and not //x.
    return (home == "/" ? "" : home) + path.substr(1);
}

} // namespace platform
