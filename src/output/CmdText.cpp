// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/CmdText.h"

namespace output {

namespace {
// Escapes text for a line that cmd reads, and tells whether such a line leaves a double quote
// open, which is the starting state the escaping needs.
bool IsOperator(char c) {
    return c == '^' || c == '&' || c == '|' || c == '<' || c == '>';
}
} // namespace

std::string ForCmd(const std::string& text, bool insideQuotes) {
    std::string written;
    written.reserve(text.size());
    for (const char c : text) {
        // Doubled inside quotes too, unlike the caret: a&b% becomes a^&b%%.
        if (c == '%')
            written += '%';
        else if (!insideQuotes && IsOperator(c))
            written += '^';
        if (c == '"')
            insideQuotes = !insideQuotes;
        written += c;
    }
    return written;
}

bool EndsInsideQuotes(const std::string& line) {
    bool inside = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // In a^"b the quote is skipped and opens nothing.
        if (!inside && line[i] == '^')
            ++i;
        else if (line[i] == '"')
            inside = !inside;
    }
    return inside;
}

} // namespace output
