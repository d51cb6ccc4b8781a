// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramStart.h"

#include "platform/CurrentDirectory.h"
#include "platform/NamedProgram.h"
#include "platform/Paths.h"

#include <filesystem>

namespace platform {
namespace {

// Turns a command line into a plan of what to execute, with which arguments and in which
// directory, without starting it. PlanProgramStart first takes the program where the line points;
// when none is there, it searches PATH for the command behind the directory. Name and arguments
// are cut from the whole line, so a hit in the command has its offsets moved first. A Windows
// program is put behind wine last.
constexpr const char* kWine = "wine";

std::string FullDirectory(const std::string& directory) {
    const std::string here = WithTrailingSeparator(CurrentDirectory().value_or("."));
    if (directory.empty())
        return here;
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(directory, error);
    // When absolute fails, the directory is taken as relative to the current one by joining the
    // texts.
    return error ? here + directory : full.string();
}

// The game's command: the line behind the directory it starts in, when the line begins with it.
std::string CommandOf(const std::string& commandLine, const std::string& currentDir) {
    // With currentDir "/games/q/", the line "/games/q/engine -game x" gives "engine -game x".
    return !currentDir.empty() && commandLine.starts_with(currentDir) ? commandLine.substr(currentDir.size())
                                                                      : commandLine;
}

std::string FirstBareName(const std::string& command) {
    const auto first = ProgramCandidates(command).Next();
    if (!first)
        return {};
    std::string name = command.substr(first->begin, first->Length());
    return name.find_first_of(kSeparators) == std::string::npos ? name : std::string();
}

// A program the command names, found in it, placed in the whole line.
NamedProgram InLine(NamedProgram named, std::size_t commandBegin) {
    // For a command that starts at 9, a name from 0 to 6 becomes 9 to 15; rest moves along, since
    // the arguments are split from there.
    named.name.begin += commandBegin;
    named.name.end += commandBegin;
    named.name.rest += commandBegin;
    return named;
}

} // namespace

ProgramStart PlanProgramStart(const std::string& commandLine, const std::string& currentDir) {
    ProgramStart start;
    start.directory = FullDirectory(currentDir);
    auto named = FindNamedProgram(commandLine);
    if (!named)
        return start;
    if (!named->place.found) {
        const std::string command = CommandOf(commandLine, currentDir);
        start.bareName = FirstBareName(command);
        // Without a hit, named keeps the first candidate, so the plan still tells which program
        // was not found.
        if (auto onPath = FindProgramOnPath(command))
            named = InLine(std::move(*onPath), commandLine.size() - command.size());
    }
    start.program = named->place.path;
    start.found = named->place.found;
    start.onPath = named->place.searched;
    const std::string name = commandLine.substr(named->name.begin, named->name.Length());
    std::vector<std::string> arguments =
        SplitArguments(std::string_view(commandLine).substr(named->name.rest));
    // A program from PATH gets its bare name, as a shell gives it; any other the path it is started from.
    arguments.insert(arguments.begin(), start.onPath ? name : start.program);
    start.throughWine = start.found && IsWineProgram(start.program);
    const ProgramPlace wine = start.throughWine ? PlaceOnPath(kWine) : ProgramPlace{};
    start.wineMissing = start.throughWine && !wine.found;
    // Without wine, file stays the Windows program itself, and wineMissing tells the caller.
    if (start.throughWine && wine.found) {
        // A hit on PATH had put the bare name here; wine gets the path instead, as in "wine",
        // "/games/q/engine.exe", "-game", "x".
        arguments.front() = start.program;
        arguments.insert(arguments.begin(), kWine);
        start.file = wine.path;
    } else {
        start.file = start.program;
    }
    start.arguments = std::move(arguments);
    return start;
}

} // namespace platform
