// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace platform {

// A file exists when something that is not a directory stands at the path.
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Whether anything at all stands at the path: a file, a folder, or a link, even one that points nowhere.
bool NameTaken(const std::string& path);
// Whether two paths name one existing directory, however each is written (a link, a doubled separator).
bool SameDirectory(const std::string& one, const std::string& other);
// Deletes a file; false when it could not be deleted.
bool RemoveFile(const std::string& path);

} // namespace platform

namespace platform {

// The path as it stands on the disk: where no entry is named exactly as its last part, an entry whose
// name differs only in case is taken, as Windows would; otherwise the path as given. Throws IoError when
// the folder that holds it is there but cannot be listed.
std::string MatchCase(const std::string& path);
// The folder at path as it stands on the disk, by the rule of MatchCase; nothing when no folder stands
// there.
std::optional<std::string> MatchCaseFolder(const std::string& path);

} // namespace platform
