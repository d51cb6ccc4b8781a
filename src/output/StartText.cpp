// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/StartText.h"

namespace output {

namespace {

// Lays out a planned start as titled, indented lines. StartLines and GlideLines both build their
// lists through AddList, so an empty list reads "none" in either.
constexpr const char* kIndent = "    ";

std::string ProgramText(const platform::PlannedStart& start) {
    if (start.file.empty())
        return "none";
    // Here file is wine itself and program the Windows program. With wine missing, the line below
    // names file alone.
    if (start.throughWine && !start.wineMissing)
        return start.file + " (wine, for the Windows program " + start.program + ")";
    // "Not found" is tested first, so onPath matters only for a program that was found.
    return start.file + (!start.found ? " (not found)" : start.onPath ? " (found on PATH)" : "");
}

} // namespace

void AddList(std::vector<std::string>& lines, const std::string& title,
             const std::vector<std::string>& items) {
    lines.push_back(title);
    for (const std::string& item : items)
        lines.push_back(kIndent + item);
    if (items.empty())
        lines.push_back(std::string(kIndent) + "none");
}

std::vector<std::string> StartLines(const platform::PlannedStart& start) {
    std::vector<std::string> lines{"Program: " + ProgramText(start)};
    // Numbered, so that an empty argument and the blanks of one show.
    std::vector<std::string> arguments;
    // Starts at 1 because argument 0 is the program, shown above; an empty vector gives no items.
    for (std::size_t i = 1; i < start.arguments.size(); ++i)
        arguments.push_back(std::to_string(i) + ": " + start.arguments[i]);
    AddList(lines, "Arguments:", arguments);
    lines.push_back("Working directory: " + start.directory);
    return lines;
}

std::vector<std::string> GlideLines(bool passThrough, const std::vector<GlideVariable>& variables) {
    // One line that gives the reason, unlike the titled list with "none" that other configurations
    // show when no variable is set.
    if (passThrough)
        return {"Glide variables: none: the plain command line"};
    std::vector<std::string> assignments;
    for (const GlideVariable& variable : variables)
        assignments.push_back(variable.name + "=" + variable.value);
    std::vector<std::string> lines;
    AddList(lines, "Glide variables:", assignments);
    return lines;
}

} // namespace output
