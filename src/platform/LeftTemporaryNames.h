// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

// How long ago a temporary of ours must have been written to last before a replacement takes it for what
// a killed writer left: until then a program of ours in another program folder may be writing it still
// (Windows takes no folder locks, and a folder lock held too long is passed over). A replacement's write
// takes moments; this is far beyond any.
inline constexpr std::chrono::seconds kStaleTemporaryAge = std::chrono::minutes(10);

// The names of the temporaries in one folder, from one listing of it, kept by the name of the file that
// each was made for, so that each file's are handed out once.
class LeftTemporaryNames {
public:
    // Keeps fileName when it is a name that TemporaryNameFor gives.
    void Add(const std::string& fileName);
    // The names kept for the file named targetName; none once they were taken.
    std::vector<std::string> Take(const std::string& targetName);

private:
    std::unordered_map<std::string, std::vector<std::string>> byTarget_;
};

} // namespace platform
