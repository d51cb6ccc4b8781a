#pragma once

#include <string>
#include <vector>

// A command line is one text, split the way Windows splits it.
namespace platform {

// The arguments of a command line by the Windows rules: blanks and tabs separate them outside double
// quotes; 2n backslashes before a quote give n backslashes and the quote opens or closes a quoted part,
// 2n+1 give n backslashes and a literal quote; other backslashes are literal; "" inside a quoted part is
// a literal quote.
std::vector<std::string> SplitArguments(const std::string& text);

// The ways the line may name its program, in the order Windows tries them: a quoted name is taken
// whole; an unquoted name that holds blanks is tried at each blank in turn, shortest first. Each
// candidate comes with the rest of the line.
struct ProgramCandidate {
    std::string program;
    std::string rest;
};
std::vector<ProgramCandidate> ProgramCandidates(const std::string& commandLine);

} // namespace platform
