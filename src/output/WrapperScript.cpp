// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/WrapperScript.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace output {

namespace {

// What parts a line's words.
constexpr std::string_view kBlanks = " \t\n\v\f\r";

// The line's words, each without the quotes around it; a word that opens a comment ends them.
std::vector<std::string> WordsOf(std::string_view line) {
    std::vector<std::string> words;
    for (std::size_t start = line.find_first_not_of(kBlanks); start != std::string_view::npos;
         start = line.find_first_not_of(kBlanks, start)) {
        const std::size_t end = std::min(line.find_first_of(kBlanks, start), line.size());
        std::string word(line.substr(start, end - start));
        start = end;
        if (word.starts_with('#'))
            break;
        std::erase_if(word, [](char c) { return c == '"' || c == '\''; });
        words.push_back(std::move(word));
    }
    return words;
}

// The program the line runs: its first word that is neither a command that runs another (exec, env) nor
// a variable's assignment nor an option; one given through a variable is not named.
std::string ProgramOf(const std::vector<std::string>& words, std::vector<std::string>::const_iterator end) {
    for (auto word = words.begin(); word != end; ++word) {
        if (*word == "exec" || *word == "env" || word->starts_with('-'))
            continue;
        const std::size_t equals = word->find('=');
        if (equals != std::string::npos && equals < word->find('/'))
            continue;
        return word->starts_with('$') ? std::string() : *word;
    }
    return {};
}

} // namespace

std::optional<OwnBaseDirectory> ScriptsOwnBaseDirectory(const std::string& text) {
    if (!text.starts_with("#!"))
        return std::nullopt;
    // The lines after the first, each from behind the line end before it to the next one or the end.
    for (std::size_t end = text.find('\n'); end != std::string::npos;) {
        const std::size_t start = end + 1;
        end = text.find('\n', start);
        const std::vector<std::string> words =
            WordsOf(std::string_view(text).substr(start, std::min(end, text.size()) - start));
        const auto basedir = std::find(words.begin(), words.end(), "-basedir");
        if (basedir != words.end())
            return OwnBaseDirectory{ProgramOf(words, basedir)};
    }
    return std::nullopt;
}

} // namespace output
