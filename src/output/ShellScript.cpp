// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/ShellScript.h"

#include "output/GamePositions.h"

std::string ShellScript(const std::vector<GlideVariable>& variables, const platform::ProgramStart& start) {
    std::string script = "#!/bin/sh\n# -- Tarvo shell script --\n";
    for (const GlideVariable& variable : variables)
        script.append("export ")
            .append(variable.name)
            .append("=")
            .append(ShellQuoted(variable.value))
            .append("\n");
    script.append("cd ").append(ShellQuoted(start.directory)).append(" || exit\nexec");
    for (const std::string& argument : start.arguments)
        script.append(" ").append(ShellQuoted(argument));
    return script.append(" \"$@\"\n");
}

std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'')
            quoted.append("'\\''");
        else
            quoted.push_back(c);
    }
    return quoted.append("'");
}

std::string ShellScriptName(int position) {
    return position == kQuakeWorldPosition ? "Tarvow.sh" : "Tarvo.sh";
}
