// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/UnwrittenFiles.h"

#include "platform/FileTests.h"
#include "store/Excerpt.h"

#include <algorithm>

namespace output {

bool ConcernsGame(const GameFolder& folder, int game, const std::string& directory) {
    return folder.position == game || platform::SameDirectory(folder.directory, directory);
}

bool ConcernsGame(const std::vector<UnwrittenFile>& unwritten, int game, const std::string& directory) {
    return std::any_of(unwritten.begin(), unwritten.end(),
                       [&](const UnwrittenFile& file) { return ConcernsGame(file.game, game, directory); });
}

std::string UnwrittenFilesText(const std::vector<UnwrittenFile>& unwritten) {
    std::string text = "These files of the games could not be written:";
    // Appended piece by piece: GCC 12 at -O3 takes a chain of + for an overlapping copy (-Wrestrict).
    for (const UnwrittenFile& file : unwritten)
        text.append("\r").append(store::Excerpt(file.game.name)).append(": ").append(file.error);
    return text;
}

} // namespace output
