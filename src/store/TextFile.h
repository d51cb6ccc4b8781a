#pragma once

#include "store/ReplaceFile.h"

#include <optional>
#include <string>
#include <vector>

namespace store {

// The lines of a text: a line ends at a CR, and an LF right after it is skipped; a lone LF belongs to
// its line; a Ctrl-Z ends the readable text.
std::vector<std::string> SplitLines(const std::string& text);
// Every line followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

// The lines of a text file; nothing when there is none. Throws IoError.
std::optional<std::vector<std::string>> ReadTextFile(const std::string& path);
// Replaces a text file whole (see ReplaceFile). Throws IoError.
void WriteTextFile(const std::string& path, const std::vector<std::string>& lines,
                   const StreamWriter& writer = WriteAll);

} // namespace store
