#include "output/OldSettingsBlock.h"

#include <algorithm>

namespace {
constexpr const char* kMarker = "echo \"Tarvo setting GL variables...\"";
constexpr const char* kEnd = "echo \"Done!\"";
} // namespace

std::optional<std::vector<std::string>> WithoutOldSettingsBlock(const std::vector<std::string>& lines) {
    const auto marker = std::find(lines.begin(), lines.end(), kMarker);
    if (marker == lines.end())
        return std::nullopt;
    std::vector<std::string> kept(lines.begin(), marker);
    const auto end = std::find(marker, lines.end(), kEnd);
    if (end != lines.end())
        kept.insert(kept.end(), end + 1, lines.end());
    return kept;
}
