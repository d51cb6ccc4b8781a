#include "platform/WindowsCommandLine.h"

namespace platform {
namespace {
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
} // namespace

std::vector<std::string> SplitArguments(const std::string& text) {
    std::vector<std::string> arguments;
    std::size_t i = 0;
    while (true) {
        while (i < text.size() && IsBlank(text[i]))
            ++i;
        if (i >= text.size())
            return arguments;
        std::string argument;
        bool quoted = false;
        for (; i < text.size() && (quoted || !IsBlank(text[i])); ++i) {
            std::size_t backslashes = 0;
            while (i < text.size() && text[i] == '\\') {
                ++backslashes;
                ++i;
            }
            if (i < text.size() && text[i] == '"') {
                argument.append(backslashes / 2, '\\');
                if (backslashes % 2 == 1) {
                    argument += '"';
                } else if (quoted && i + 1 < text.size() && text[i + 1] == '"') {
                    argument += '"';
                    ++i;
                } else {
                    quoted = !quoted;
                }
                continue;
            }
            argument.append(backslashes, '\\');
            if (i >= text.size() || (!quoted && IsBlank(text[i])))
                break;
            argument += text[i];
        }
        arguments.push_back(argument);
    }
}

std::vector<ProgramCandidate> ProgramCandidates(const std::string& commandLine) {
    std::size_t start = 0;
    while (start < commandLine.size() && IsBlank(commandLine[start]))
        ++start;
    if (start < commandLine.size() && commandLine[start] == '"') {
        const std::size_t close = commandLine.find('"', start + 1);
        if (close == std::string::npos)
            return {{commandLine.substr(start + 1), ""}};
        return {{commandLine.substr(start + 1, close - start - 1), commandLine.substr(close + 1)}};
    }
    std::vector<ProgramCandidate> candidates;
    for (std::size_t end = start; end <= commandLine.size(); ++end) {
        if (end == commandLine.size() || IsBlank(commandLine[end])) {
            if (end > start && !IsBlank(commandLine[end - 1]))
                candidates.push_back({commandLine.substr(start, end - start), commandLine.substr(end)});
        }
    }
    return candidates;
}

} // namespace platform
