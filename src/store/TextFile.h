// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/RewriteFile.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace store {

// A line of a text and the line end that closed it: "\r\n", "\r", "\n", or empty for a last line without one.
struct LineWithEnd {
    std::string text;
    std::string end;
    bool operator==(const LineWithEnd&) const = default;
};

// A text cut into its lines, each with its own line end, and with what the line rules pass over kept too:
// joined again it gives back the very bytes it was cut from.
struct TextWithEnds {
    std::string byteOrderMark; // the UTF-8 byte-order mark the text starts with, or empty
    std::vector<LineWithEnd> lines;
    std::string unreadable; // the Ctrl-Z that ends the readable text and all behind it, or empty
};

// The lines of a text: a line ends at a CR LF, a lone CR or a lone LF; a UTF-8 byte-order mark at the start
// is skipped; a Ctrl-Z ends the readable text.
std::vector<std::string> SplitLines(const std::string& text);
// Every line followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

// The lines of SplitLines, each with the line end it has in the text, for a rewrite that keeps the file's
// own line ends.
TextWithEnds SplitLinesKeepingEnds(const std::string& text);
// The bytes of the parts in order: JoinLinesKeepingEnds(SplitLinesKeepingEnds(text)) == text.
std::string JoinLinesKeepingEnds(const TextWithEnds& text);

// The lines of a text file; nothing when there is none. Throws IoError.
std::optional<std::vector<std::string>> ReadTextFile(const std::string& path);
// Replaces a text file whole (see RewriteFile). Throws IoError.
void WriteTextFile(const std::string& path, const std::vector<std::string>& lines,
                   const StreamWriter& writer = WriteAll, Flush flush = Flush::ToDisk);
// The same for a script or a batch file, written anew from the settings: left as it is when it holds these
// lines already (see RewriteFileIfChanged). Returns whether it was written.
bool WriteTextFileIfChanged(const std::string& path, const std::vector<std::string>& lines,
                            Flush flush = Flush::None);
// The same for a file of the user's that is rewritten with new lines: a byte-order mark it starts with
// stays, and a file that holds these bytes already is left as it is (see UpdateFile).
void RewriteTextFile(const std::string& path, const std::vector<std::string>& lines,
                     const StreamWriter& writer = WriteAll);
// The same with the lines that change makes of the file's lines, read once, where the replacement finds
// the file; a missing file has no lines to change and is an error.
using LinesChange = std::function<std::vector<std::string>(std::vector<std::string> old)>;
void UpdateTextFile(const std::string& path, const LinesChange& change,
                    const StreamWriter& writer = WriteAll);

} // namespace store
