// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/TextFile.h"

#include "platform/IoError.h"

#include <algorithm>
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

// A text as the line rules take it: the byte-order mark it starts with, the readable text, and the Ctrl-Z
// that ends it with all behind it.
struct TextParts {
    std::string_view byteOrderMark, readable, unreadable;
};

TextParts PartsOf(std::string_view text) {
    TextParts parts{{}, text, {}};
    if (text.starts_with(kByteOrderMark)) {
        parts.byteOrderMark = kByteOrderMark;
        parts.readable.remove_prefix(kByteOrderMark.size());
    }
    if (const std::size_t end = parts.readable.find(kEndOfText); end != std::string_view::npos) {
        parts.unreadable = parts.readable.substr(end);
        parts.readable = parts.readable.substr(0, end);
    }
    return parts;
}

// Hands take each line of the readable text with the line end that closed it.
template <class Take> void ForEachLine(std::string_view rest, const Take& take) {
    while (!rest.empty()) {
        const std::size_t cut = LineEnd(rest);
        const std::size_t endSize = rest.substr(cut).starts_with("\r\n") ? 2 : cut < rest.size() ? 1 : 0;
        take(rest.substr(0, cut), rest.substr(cut, endSize));
        rest.remove_prefix(cut + endSize);
    }
}

// The lines of a rewrite of old, behind the byte-order mark old starts with.
std::string WithMarkOf(const std::optional<std::string>& old, const std::vector<std::string>& lines) {
    const bool marked = old && old->starts_with(kByteOrderMark);
    return (marked ? std::string(kByteOrderMark) : std::string()) + JoinLines(lines);
}

} // namespace

TextWithEnds SplitLinesKeepingEnds(const std::string& text) {
    const TextParts parts = PartsOf(text);
    TextWithEnds split{std::string(parts.byteOrderMark), {}, std::string(parts.unreadable)};
    ForEachLine(parts.readable, [&](std::string_view line, std::string_view end) {
        split.lines.push_back({std::string(line), std::string(end)});
    });
    return split;
}

std::string JoinLinesKeepingEnds(const TextWithEnds& text) {
    std::string bytes = text.byteOrderMark;
    for (const auto& line : text.lines)
        bytes += line.text + line.end;
    return bytes + text.unreadable;
}

std::vector<std::string> SplitLines(const std::string& text) {
    const std::string_view readable = PartsOf(text).readable;
    std::vector<std::string> lines;
    lines.reserve(std::size_t(std::count(readable.begin(), readable.end(), '\n')) + 1);
    ForEachLine(readable, [&](std::string_view line, std::string_view) { lines.emplace_back(line); });
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const auto& line : lines)
        size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const auto& line : lines)
        text.append(line).append("\r\n");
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
    UpdateFile(
        path, [&](const std::optional<std::string>& old) { return WithMarkOf(old, lines); }, writer);
}

void UpdateTextFile(const std::string& path, const LinesChange& change, const StreamWriter& writer) {
    UpdateFile(
        path,
        [&](const std::optional<std::string>& old) {
            if (!old)
                throw platform::IoError("Opening", path, "file not found");
            return WithMarkOf(old, change(SplitLines(*old)));
        },
        writer);
}

} // namespace store
