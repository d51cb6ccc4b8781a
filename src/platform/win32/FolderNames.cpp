// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FolderNames.h"

#include "platform/IoError.h"
#include "platform/PathBytes.h"

#include <filesystem>

namespace platform {

std::optional<std::vector<std::string>> FolderNames(const std::string& folder) {
    std::error_code error;
    std::filesystem::directory_iterator entry(PathOf(folder), error);
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
        return std::nullopt;
    std::vector<std::string> names;
    for (const std::filesystem::directory_iterator end; !error && entry != end; entry.increment(error))
        names.push_back(BytesOf(entry->path().filename()));
    if (error)
        throw IoError("Listing", folder, error.message());
    return names;
}

} // namespace platform
