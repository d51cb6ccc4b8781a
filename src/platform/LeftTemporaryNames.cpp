// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LeftTemporaryNames.h"

#include "platform/ReplacementFile.h"

namespace platform {

// Groups temporary names under the target that TargetOfTemporaryName reads from each, passing over
// other names.
void LeftTemporaryNames::Add(const std::string& fileName) {
    if (auto target = TargetOfTemporaryName(fileName))
        byTarget_[std::move(*target)].push_back(fileName);
}

std::vector<std::string> LeftTemporaryNames::Take(const std::string& targetName) {
    // extract takes the entry out of the map, so a second Take finds nothing.
    auto kept = byTarget_.extract(targetName);
    return kept ? std::move(kept.mapped()) : std::vector<std::string>();
}

} // namespace platform
