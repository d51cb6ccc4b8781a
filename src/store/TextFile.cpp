#include "store/TextFile.h"

namespace store {
namespace {
constexpr char kEndOfText = 26;
}

std::vector<std::string> SplitLines(const std::string& text) {
    const std::string readable = text.substr(0, text.find(kEndOfText));
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < readable.size()) {
        const std::size_t end = readable.find('\r', start);
        if (end == std::string::npos) {
            lines.push_back(readable.substr(start));
            break;
        }
        lines.push_back(readable.substr(start, end - start));
        start = end + 1;
        if (start < readable.size() && readable[start] == '\n')
            ++start;
    }
    return lines;
}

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

void WriteTextFile(const std::string& path, const std::vector<std::string>& lines,
                   const StreamWriter& writer) {
    ReplaceFile(path, JoinLines(lines), writer);
}

} // namespace store
