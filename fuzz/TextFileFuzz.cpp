// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a text file: the lines hold no line end and no Ctrl-Z, the lines with their ends give back
// the very bytes, and lines written and read again are the same lines.
#include "Require.h"
#include "store/TextFile.h"

#include <algorithm>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = store::SplitLines(text);
    const store::TextWithEnds parts = store::SplitLinesKeepingEnds(text);
    Require(store::JoinLinesKeepingEnds(parts) == text, "the lines with their ends are the very bytes");
    Require(lines.size() == parts.lines.size(), "both splits find the same lines");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& [line, end] = parts.lines[i];
        Require(line == lines[i], "both splits find the same texts");
        Require(line.find_first_of("\r\n\x1A") == std::string::npos,
                "a line holds no line end and no Ctrl-Z");
        Require(end == "\r\n" || end == "\r" || end == "\n" || (end.empty() && i + 1 == lines.size()),
                "a line ends in a line end, or is the last");
    }
    Require(parts.unreadable.empty() || parts.unreadable[0] == '\x1A',
            "the unreadable part starts at a Ctrl-Z");
    // As a rewrite writes them: CR LF after every line, the byte-order mark kept.
    Require(store::SplitLines(parts.byteOrderMark + store::JoinLines(lines)) == lines,
            "lines written and read again are the same");
    return 0;
}
