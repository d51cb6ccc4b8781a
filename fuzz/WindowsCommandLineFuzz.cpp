// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as a command line: the arguments, quoted again as Windows programs quote them, split into the
// same arguments, and the program candidates are places in the line, growing and then ending.
#include "Require.h"
#include "platform/WindowsCommandLine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The usual quoting of an argument for the Windows rules: a quote and the backslashes in front of a
// quote or of the closing quote are doubled or escaped.
std::string Quoted(const std::string& argument) {
    if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos)
        return argument;
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        quoted += c;
        backslashes = 0;
    }
    return quoted.append(2 * backslashes, '\\') + '"';
}

void CheckCandidates(std::string_view line) {
    platform::ProgramCandidates candidates(line);
    std::optional<platform::ProgramCandidate> previous;
    for (std::size_t found = 0;; ++found) {
        const auto candidate = candidates.Next();
        if (!candidate)
            break;
        Require(found <= line.size(), "the candidates come to an end");
        Require(candidate->begin <= candidate->end && candidate->end <= candidate->rest &&
                    candidate->rest <= line.size(),
                "a candidate is a place in the line");
        Require(!previous || (!previous->quoted && !candidate->quoted &&
                              candidate->begin == previous->begin && candidate->end > previous->end),
                "a quoted name is the only candidate, an unquoted one grows");
        Require(candidate->quoted || candidate->Length() > 0, "an unquoted name is not empty");
        previous = candidate;
    }
    Require(!candidates.Next(), "once ended, the candidates stay ended");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> arguments = platform::SplitArguments(line);
    std::string again;
    for (const auto& argument : arguments)
        again += (again.empty() ? "" : " ") + Quoted(argument);
    Require(platform::SplitArguments(again) == arguments, "quoted again, the arguments split the same");
    CheckCandidates(line);
    return 0;
}
