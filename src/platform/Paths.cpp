// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Paths.h"

namespace platform {

// Shapes the ends of directory texts and cuts off folder parts, from the text alone, without
// asking the disk.
std::string WithTrailingSeparator(std::string directory) {
    if (directory.empty() || directory.back() != kSeparator)
        directory += kSeparator;
    return directory;
}

std::string WithOneTrailingSeparator(std::string directory) {
    // With separators only, npos + 1 wraps to 0 and everything is erased, so "///" gives "/".
    directory.erase(directory.find_last_not_of(kSeparators) + 1);
    return directory + kSeparator;
}

std::string DirectoryPart(const std::string& path) {
    const std::size_t last = path.find_last_of(kSeparators);
    return last == std::string::npos ? std::string() : path.substr(0, last + 1);
}

} // namespace platform
