// SPDX-License-Identifier: GPL-3.0-or-later
#include "WrittenFiles.h"

#include <filesystem>
#include <sys/stat.h>

// Tells which files were written between two moments: IdentitiesBelow takes a snapshot of a folder
// tree at each, and WrittenSince compares the two.
FileIdentities IdentitiesBelow(const std::string& folder) {
    FileIdentities identities;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        struct stat status {};
        if (lstat(entry.path().c_str(), &status) == 0 && S_ISREG(status.st_mode))
            identities[entry.path().string()] = {status.st_dev, status.st_ino};
    }
    return identities;
}

std::vector<std::string> WrittenSince(const FileIdentities& before, const FileIdentities& after) {
    std::vector<std::string> written;
    // Only the later snapshot is walked, so a file that has been removed is not listed. The result
    // follows the map's path order.
    for (const auto& [path, identity] : after)
        if (const auto old = before.find(path); old == before.end() || old->second != identity)
            written.push_back(path);
    return written;
}
