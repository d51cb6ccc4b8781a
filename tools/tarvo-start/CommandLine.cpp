// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <iostream>
#include <string>

namespace {

// Settles the command line before the program directory is touched: main ends with the status
// AnswerArguments returns, or goes on to start the launcher when it returns none.
constexpr const char* kUsage = R"(Usage: tarvo [--help | --version]
Opens Tarvo's start window: pick a hardware configuration, a game and a modification, and launch it.

Tarvo keeps its files in its program directory, $TARVO_HOME, by default
${XDG_DATA_HOME:-~/.local/share}/tarvo, and copies the shipped defaults of those that are missing there:
  Tarvo.dat  the configurations
  Tarvo.ini  the catalogue of games and modifications
  Tarvo.hlp  the help pages
A file already there is never replaced.

  --help     show this text and end
  --version  show the version and end

See tarvo(6) for more.
)";

} // namespace

std::optional<int> AnswerArguments(int argc, char** argv) {
    if (argc <= 1)
        return std::nullopt;
    const std::string argument = argv[1];
    if (argc == 2 && argument == "--help") {
        std::cout << kUsage;
        return 0;
    }
    if (argc == 2 && argument == "--version") {
        std::cout << "tarvo " TARVO_VERSION "\n";
        return 0;
    }
    // Reached with --help or --version only when more arguments follow, so argv[2] exists here.
    // The surplus one is then reported: "--help now" names "now", while "now --help" names "now"
    // as the first argument.
    const std::string unknown = argument == "--help" || argument == "--version" ? argv[2] : argument;
    std::cerr << "tarvo: unknown argument '" << unknown << "'; tarvo takes only --help or --version\n";
    return 2;
}
