// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/ShellScript.h"

#include "output/GamePositions.h"

namespace output {

namespace {

std::string ShellWords(const std::vector<std::string>& words) {
    std::string line;
    // A quoted word is never empty, so the line is empty only before the first word, and an empty
    // argument survives as ''.
    for (const std::string& word : words)
        line.append(line.empty() ? "" : " ").append(ShellQuoted(word));
    return line;
}

} // namespace

std::string ShellScriptHead(const std::vector<GlideVariable>& variables) {
    std::string head = "#!/bin/sh\n# -- Tarvo shell script --\n";
    // Only the value is quoted; the name must already be a valid shell variable name.
    for (const GlideVariable& variable : variables)
        head.append("export ")
            .append(variable.name)
            .append("=")
            .append(ShellQuoted(variable.value))
            .append("\n");
    return head;
}

std::string ShellScript(const std::string& head, const platform::PlannedStart& start) {
    std::string script = head;
    // Without the exit, a failed cd would let the program start in whatever directory the caller
    // was in.
    script.append("cd ").append(ShellQuoted(start.directory)).append(" || exit\n");
    // The exec replaces the shell, so the caller gets the program's own exit status.
    return script.append("exec ").append(ShellWords(start.arguments)).append(" \"$@\"\n");
}

// A program that is not found keeps the name the line gives it, so that the shell looks for it.
std::string ShellCommandLine(const platform::PlannedStart& start) {
    // An empty list has no front to replace below.
    if (start.arguments.empty())
        return {};
    std::vector<std::string> words = start.arguments;
    if (start.found && !start.wineMissing)
        words.front() = start.file;
    return ShellWords(words);
}

std::string ShellQuoted(const std::string& text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.push_back('\'');
    for (std::size_t from = 0;;) {
        const std::size_t quote = text.find('\'', from);
        // After the last quote the count is larger than what remains, and append stops at the end
        // of the text. So it's becomes 'it'\''s'.
        quoted.append(text, from, quote - from);
        if (quote == std::string::npos)
            break;
        // Closes the quoted stretch, adds an escaped quote and opens the next stretch.
        quoted.append("'\\''");
        from = quote + 1;
    }
    return quoted.append("'");
}

std::string ShellScriptName(int position) {
    return position == kQuakeWorldPosition ? "Tarvow.sh" : "Tarvo.sh";
}

} // namespace output
