// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowsCommandLine.h"

#include <algorithm>

namespace platform {
namespace {
// Splits a command line into arguments and, separately, finds the places where its program name
// may end, without copying the line. Both skip blanks with the same helpers. ProgramCandidates
// keeps its place between calls, so Next goes on from where the previous unquoted candidate ended.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::size_t SkipBlanks(std::string_view text, std::size_t i) {
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    return i;
}
} // namespace

std::vector<std::string> SplitArguments(std::string_view text) {
    std::vector<std::string> arguments;
    std::size_t i = 0;
    while (true) {
        i = SkipBlanks(text, i);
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
            // The characters up to the next one that counts go over at once.
            const std::size_t run = std::min(text.find_first_of(quoted ? "\\\"" : " \t\\\"", i), text.size());
            argument.append(text.substr(i, std::max(run, i + 1) - i));
            i = std::max(run, i + 1) - 1;
        }
        arguments.push_back(std::move(argument));
    }
}

ProgramCandidates::ProgramCandidates(std::string_view commandLine)
    : line_(commandLine), begin_(SkipBlanks(commandLine, 0)), searched_(begin_),
      quoted_(begin_ < commandLine.size() && commandLine[begin_] == '"') {}

std::optional<ProgramCandidate> ProgramCandidates::Next() {
    if (done_)
        return std::nullopt;
    if (quoted_) {
        done_ = true;
        const std::size_t close = line_.find('"', begin_ + 1);
        // Without a closing quote the name takes the whole rest of the line and leaves no
        // arguments.
        if (close == std::string_view::npos)
            return ProgramCandidate{begin_ + 1, line_.size(), line_.size(), true};
        return ProgramCandidate{begin_ + 1, close, close + 1, true};
    }
    // For the line a b c the candidates all begin at 0 and end at 1, 3 and 5.
    std::size_t end = SkipBlanks(line_, searched_);
    if (end >= line_.size()) {
        done_ = true;
        return std::nullopt;
    }
    while (end < line_.size() && !IsBlank(line_[end]))
        ++end;
    searched_ = end;
    return ProgramCandidate{begin_, end, end, false};
}

} // namespace platform
