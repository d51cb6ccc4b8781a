// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A command line is one text, split the way Windows splits it.
namespace platform {

// The arguments of a command line by the Windows rules: blanks and tabs separate them outside double
// quotes; 2n backslashes before a quote give n backslashes and the quote opens or closes a quoted part,
// 2n+1 give n backslashes and a literal quote; other backslashes are literal; "" inside a quoted part is
// a literal quote.
std::vector<std::string> SplitArguments(std::string_view text);

// One way the line may name its program: the name is the line's text from begin to end, without the
// quotes of a quoted name; the rest of the line, from rest on, holds the arguments.
struct ProgramCandidate {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t rest = 0;
    bool quoted = false;

    std::size_t Length() const { return end - begin; }
    bool operator==(const ProgramCandidate&) const = default;
};

// The ways a line may name its program, in the order Windows tries them: a quoted name is taken whole;
// an unquoted name that holds blanks is tried at each blank in turn, shortest first. They are found one
// at a time, as places in the line, so that a long line with many blanks costs no copies of it.
class ProgramCandidates {
public:
    // The line must outlive the search.
    explicit ProgramCandidates(std::string_view commandLine);
    // The next candidate; nothing once there is none left.
    std::optional<ProgramCandidate> Next();

private:
    std::string_view line_;
    std::size_t begin_ = 0;
    std::size_t searched_ = 0; // the next candidate ends behind this place
    bool quoted_ = false;
    bool done_ = false;
};

} // namespace platform
