// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PlannedStart.h"

#include "platform/CurrentDirectory.h"
#include "platform/FileTests.h"
#include "platform/NamedProgram.h"
#include "platform/NotAProgram.h"
#include "platform/PathBytes.h"
#include "platform/Paths.h"

#include <filesystem>

namespace platform {
namespace {

constexpr const char* kWine = "wine";

std::string Here() {
    return WithTrailingSeparator(CurrentDirectory().value_or("."));
}

// A full path needs no look at the current directory; on POSIX it is taken as written.
std::string FullDirectory(const std::string& directory) {
    if (directory.empty())
        return Here();
    if (kSeparator == '/' && directory.starts_with('/'))
        return directory;
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(PathOf(directory), error);
    return error ? Here() + directory : BytesOf(full);
}

// The game's command: the line behind the directory it starts in, when the line begins with it.
std::string CommandOf(const std::string& commandLine, const std::string& currentDir) {
    return !currentDir.empty() && commandLine.starts_with(currentDir) ? commandLine.substr(currentDir.size())
                                                                      : commandLine;
}

// A program the command names, found in it, placed in the whole line.
NamedProgram InLine(NamedProgram named, std::size_t commandBegin) {
    named.name.begin += commandBegin;
    named.name.end += commandBegin;
    named.name.rest += commandBegin;
    return named;
}

// A program named in the game's directory that is not there is looked for by the command's bare name on
// PATH, as a shell in that directory looks for it. Not found there either, it keeps that name, so that a
// shell looks it up again when it is installed later.
NamedProgram ByBareName(const std::string& commandLine, const std::string& currentDir, NamedProgram named,
                        PlannedStart& start, ProgramPlaces& places) {
    const std::string command = CommandOf(commandLine, currentDir);
    const std::size_t commandBegin = commandLine.size() - command.size();
    const auto first = ProgramCandidates(command).Next();
    if (!first)
        return named;
    std::string name = command.substr(first->begin, first->Length());
    if (name.find_first_of(kSeparators) != std::string::npos)
        return named;
    start.bareName = std::move(name);
    if (auto onPath = FindProgramOnPath(command, start.directory, places))
        return InLine(std::move(*onPath), commandBegin);
    return InLine({*first, {WithTrailingSeparator(start.directory) + start.bareName, false}}, commandBegin);
}

} // namespace

PlannedStart PlanProgramStart(const std::string& commandLine, const std::string& currentDir) {
    ProgramPlaces places;
    return PlanProgramStart(commandLine, currentDir, places);
}

PlannedStart PlanProgramStart(const std::string& commandLine, const std::string& currentDir,
                              ProgramPlaces& places) {
    PlannedStart start;
    start.directory = FullDirectory(currentDir);
    start.directoryExists = places.FolderExists(start.directory);
    auto named = FindNamedProgram(commandLine, places);
    if (!named)
        return start;
    if (!named->place.found)
        named = ByBareName(commandLine, currentDir, std::move(*named), start, places);
    start.program = named->place.path;
    start.found = named->place.found;
    start.onPath = named->place.searched;
    if (!start.found)
        start.notAProgram = NotAProgramReason(start.program);
    const std::string name = commandLine.substr(named->name.begin, named->name.Length());
    std::vector<std::string> arguments =
        SplitArguments(std::string_view(commandLine).substr(named->name.rest));
    // A program looked for on PATH gets its bare name, as a shell gives it; any other the path it is
    // started from.
    arguments.insert(arguments.begin(), start.onPath || !start.bareName.empty() ? name : start.program);
    start.file = start.program;
    start.throughWine = start.found && places.IsWine(start.program);
    if (start.throughWine) {
        const ProgramPlace wine = places.OnPath(kWine, start.directory);
        start.wineMissing = !wine.found;
        if (wine.found)
            start.file = wine.path;
        arguments.front() = start.program;
        arguments.insert(arguments.begin(), kWine);
    }
    start.arguments = std::move(arguments);
    return start;
}

} // namespace platform
