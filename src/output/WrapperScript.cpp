// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/WrapperScript.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace output {

namespace {

// The line's words, each without the quotes around it; a word that opens a comment ends them.
std::vector<std::string> WordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) {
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
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        const std::vector<std::string> words = WordsOf(line);
        const auto basedir = std::find(words.begin(), words.end(), "-basedir");
        if (basedir != words.end())
            return OwnBaseDirectory{ProgramOf(words, basedir)};
    }
    return std::nullopt;
}

} // namespace output
