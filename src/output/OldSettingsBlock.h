#pragma once

#include <optional>
#include <string>
#include <vector>

// The lines of an autoexec.cfg without the first block of settings that an old version of the launcher
// put there (from its marker line to the first end line after it, or to the end); nothing when the
// lines hold no marker line.
std::optional<std::vector<std::string>> WithoutOldSettingsBlock(const std::vector<std::string>& lines);
