// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LeftTemporaries.h"

#include "platform/PathBytes.h"
#include "platform/ReplacementFile.h"

#include <algorithm>
#include <filesystem>

namespace platform {
namespace {

// Sweeps one folder, not its subfolders, for regular files that IsTemporaryNameFor ties to one of
// the given names, and deletes them. A folder that cannot be opened ends the sweep without a
// report.
bool IsLeftTemporary(const std::filesystem::directory_entry& entry,
                     std::initializer_list<const char*> names) {
    std::error_code ignored;
    const std::string name = BytesOf(entry.path().filename());
    // is_regular_file follows links, so a link to a regular file has to be ruled out separately.
    return entry.is_regular_file(ignored) && !entry.is_symlink(ignored) &&
           std::any_of(names.begin(), names.end(),
                       [&](const char* target) { return IsTemporaryNameFor(name, target); });
}

} // namespace

void RemoveLeftTemporaries(const std::string& folder, std::initializer_list<const char*> names) {
    std::error_code error;
    // Kept apart from error, which ends the loop: a failed removal must not stop the sweep.
    std::error_code notRemoved;
    for (std::filesystem::directory_iterator entry(PathOf(folder), error), end; !error && entry != end;
         entry.increment(error))
        if (IsLeftTemporary(*entry, names))
            std::filesystem::remove(entry->path(), notRemoved);
}

} // namespace platform
