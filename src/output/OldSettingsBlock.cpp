// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/OldSettingsBlock.h"

#include <algorithm>
#include <string_view>

namespace output {

namespace {

constexpr std::string_view kMarker = "echo \"Tarvo setting GL variables...\"";
constexpr std::string_view kEnd = "echo \"Done!\"";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kEndOfText = 26;

// Where the line that begins at start ends, without its line end, and where the next line begins.
struct LineEnds {
    std::size_t text;
    std::size_t next;
};

LineEnds EndsOfLine(std::string_view text, std::size_t start) {
    const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    if (end == text.size())
        return {end, end};
    const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    return {end, end + (crLf ? 2 : 1)};
}

} // namespace

std::optional<std::string> WithoutOldSettingsBlock(const std::string& bytes) {
    const std::string_view all(bytes);
    const std::string_view text = all.substr(0, all.find(kEndOfText));
    std::size_t start = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    std::optional<std::size_t> marker;
    while (start < text.size()) {
        const LineEnds ends = EndsOfLine(text, start);
        const std::string_view line = text.substr(start, ends.text - start);
        if (!marker && line == kMarker) {
            marker = start;
        } else if (marker && line == kEnd) {
            start = ends.next;
            break;
        }
        start = ends.next;
    }
    if (!marker)
        return std::nullopt;
    std::string kept(all.substr(0, *marker));
    // A lone CR in front of the block and an LF behind it would join into one line end and lose a line.
    if (kept.ends_with('\r') && all.substr(start).starts_with('\n'))
        kept += '\n';
    return kept + std::string(all.substr(start));
}

} // namespace output
