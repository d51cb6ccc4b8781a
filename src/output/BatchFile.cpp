// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/BatchFile.h"

#include "output/CmdText.h"
#include "output/ConsoleScript.h"
#include "output/GamePositions.h"
#include "output/OneLine.h"

namespace output {

namespace {

// The program is the one that starting the line would run. cmd would end an unquoted path at a blank or an
// operator, and takes a % in it for the start of a variable even inside quotes (where ForCmd only doubles
// it).
std::string WithProgramForCmd(const std::string& gameLine,
                              const std::optional<platform::NamedProgram>& named) {
    // With no program found nothing tells where a path ends, so the line stays as typed, its %
    // included.
    if (!named)
        return gameLine;
    const std::string program = gameLine.substr(named->name.begin, named->name.Length());
    // A name already in quotes gets no second pair. Either way ForCmd is told it is inside quotes:
    // an unquoted name that stays bare holds no operator to escape. So C:\100% Q\q.exe becomes
    // "C:\100%% Q\q.exe", and q.exe stays q.exe.
    const bool quote = !named->name.quoted && program.find_first_of(" \t&|<>^") != std::string::npos;
    const std::string written = quote ? '"' + ForCmd(program, true) + '"' : ForCmd(program, true);
    return gameLine.substr(0, named->name.begin) + written + gameLine.substr(named->name.end);
}

} // namespace

std::vector<std::string> BatchFile(int position, const std::vector<std::string>& glideLines,
                                   const std::string& commandLine) {
    std::vector<std::string> lines = BatchFileHead(glideLines);
    lines.push_back(BatchFileStart(position, commandLine));
    return lines;
}

std::vector<std::string> BatchFileHead(const std::vector<std::string>& glideLines) {
    std::vector<std::string> lines{"", "rem -- Tarvo batchfile --", ""};
    lines.insert(lines.end(), glideLines.begin(), glideLines.end());
    lines.push_back("");
    for (std::string& line : lines)
        line = OneLine(std::move(line));
    return lines;
}

std::string BatchFileStart(int position, const std::string& commandLine) {
    // The %1 to %9 are added after the escaping, since doubled they would no longer stand for the
    // batch file's arguments.
    return OneLine(commandLine + " %1 %2 %3 %4 %5 %6 %7 %8 %9 +exec " + ScriptName(position));
}

BatchOptionTexts BatchOptions(SystemOptions options) {
    // The typed text is kept because options.heapSize is overwritten twice. Escaping the first
    // result again would turn 5% into 5%%%% instead of 5%%.
    const std::string heapSize = options.heapSize;
    BatchOptionTexts texts;
    options.heapSize = ForCmd(heapSize, false);
    texts.outsideQuotes = CommandOptions(options);
    options.heapSize = ForCmd(heapSize, true);
    texts.insideQuotes = CommandOptions(options);
    return texts;
}

std::string BatchCommandLine(const std::string& gameLine, const std::optional<platform::NamedProgram>& named,
                             const BatchOptionTexts& options) {
    const std::string line = WithProgramForCmd(gameLine, named);
    // The quotes are judged on the rewritten line, the one cmd reads. No blank is added here, as
    // each option brings its own.
    return line + (EndsInsideQuotes(line) ? options.insideQuotes : options.outsideQuotes);
}

std::string BatchName(int position) {
    return position == kQuakeWorldPosition ? "Tarvow.bat" : "Tarvo.bat";
}

} // namespace output
