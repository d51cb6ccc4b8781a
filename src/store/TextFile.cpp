// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/TextFile.h"

#include <string_view>

namespace store {
namespace {
constexpr char kEndOfText = 26;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Where the first line of text ends: at its first CR or LF, or at the end. One pass over the bytes.
std::size_t LineEnd(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] != '\r' && text[i] != '\n')
        ++i;
    return i;
}
} // namespace

TextWithEnds SplitLinesKeepingEnds(const std::string& text) {
    TextWithEnds parts;
    std::string_view rest = text;
    if (rest.starts_with(kByteOrderMark)) {
        parts.byteOrderMark = kByteOrderMark;
        rest.remove_prefix(kByteOrderMark.size());
    }
    // A Ctrl-Z hides line ends behind it too: "a\r\n", Ctrl-Z, "b\r\n" gives the single line "a",
    // and everything from the Ctrl-Z on goes to unreadable.
    if (const std::size_t end = rest.find(kEndOfText); end != std::string_view::npos) {
        parts.unreadable = rest.substr(end);
        rest = rest.substr(0, end);
    }
    while (!rest.empty()) {
        const std::size_t cut = LineEnd(rest);
        // Two only for a CR directly followed by LF, and 0 only when the text runs out:
        // "a\r\nb\n\nc" becomes "a" with CR LF, "b" with LF, an empty line with LF, and "c" with
        // no end.
        const std::size_t endSize = rest.substr(cut).starts_with("\r\n") ? 2 : cut < rest.size() ? 1 : 0;
        parts.lines.push_back({std::string(rest.substr(0, cut)), std::string(rest.substr(cut, endSize))});
        // While rest is not empty, cut + endSize is at least 1, so the loop ends. A text that
        // closes with a line end gives no extra empty line after it.
        rest.remove_prefix(cut + endSize);
    }
    return parts;
}

std::string JoinLinesKeepingEnds(const TextWithEnds& text) {
    std::string bytes = text.byteOrderMark;
    for (const auto& line : text.lines)
        bytes += line.text + line.end;
    return bytes + text.unreadable;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    // The loop's reference to the member keeps the whole temporary alive until the loop is done,
    // so its texts can be moved out.
    for (auto& line : SplitLinesKeepingEnds(text).lines)
        lines.push_back(std::move(line.text));
    return lines;
}

// No lines give an empty text, not a lone line end.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

std::optional<std::vector<std::string>> ReadTextFile(const std::string& path) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes))
        return std::nullopt;
    return SplitLines(bytes);
}

// Whatever line ends and byte-order mark the old file had are lost here; RewriteTextFile is the
// one that carries the mark over.
void WriteTextFile(const std::string& path, const std::vector<std::string>& lines, const StreamWriter& writer,
                   Flush flush) {
    RewriteFile(path, JoinLines(lines), writer, flush);
}

bool WriteTextFileIfChanged(const std::string& path, const std::vector<std::string>& lines, Flush flush) {
    return RewriteFileIfChanged(path, JoinLines(lines), WriteAll, flush);
}

void RewriteTextFile(const std::string& path, const std::vector<std::string>& lines,
                     const StreamWriter& writer) {
    std::string old;
    // A missing file counts as unmarked. One that exists but cannot be read throws here, before
    // anything is written.
    const bool marked = ReadWholeFile(path, old) && old.starts_with(kByteOrderMark);
    RewriteFile(path, (marked ? std::string(kByteOrderMark) : std::string()) + JoinLines(lines), writer);
}

} // namespace store
