// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "output/CommandOptions.h"
#include "platform/NamedProgram.h"

#include <optional>
#include <string>
#include <vector>

namespace output {

// A batch file that starts a game as the launcher does: the Glide lines, then the command line with up to
// nine arguments of the batch file and the call of the game's console script. Each text stays on its line
// (see OneLine).
std::vector<std::string> BatchFile(int position, const std::vector<std::string>& glideLines,
                                   const std::string& commandLine);
// Its lines before the command line, alike in the batch files of every game of a walk.
std::vector<std::string> BatchFileHead(const std::vector<std::string>& glideLines);
// Its last line, which starts the game.
std::string BatchFileStart(int position, const std::string& commandLine);

// The options as a batch file's command line writes them, their heap-size text written so that cmd takes it
// as typed: behind a line that ends outside double quotes, and behind one whose quote is still open.
struct BatchOptionTexts {
    std::string outsideQuotes;
    std::string insideQuotes;
};
BatchOptionTexts BatchOptions(SystemOptions options);

// The batch file's command line: the game's line (its directory and command) as written, but with the
// program's path in double quotes when it holds a blank or one of cmd's operators and with its % doubled,
// as cmd needs it; then the options (BatchOptions). named is the program that starting the line runs
// (platform::FindNamedProgram).
std::string BatchCommandLine(const std::string& gameLine, const std::optional<platform::NamedProgram>& named,
                             const BatchOptionTexts& options);

// The batch file's name: the QuakeWorld client's is its own.
std::string BatchName(int position);

} // namespace output
