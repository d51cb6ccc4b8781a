// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FolderNames.h"

#include "platform/IoError.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <memory>

namespace platform {

std::optional<std::vector<std::string>> FolderNames(const std::string& folder) {
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(opendir(folder.c_str()), closedir);
    if (!entries) {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        throw IoError("Listing", folder, std::strerror(errno));
    }
    std::vector<std::string> names;
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(entries.get());
        if (entry == nullptr)
            break;
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    if (errno != 0)
        throw IoError("Listing", folder, std::strerror(errno));
    return names;
}

} // namespace platform
