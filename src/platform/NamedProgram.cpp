// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/NamedProgram.h"

#include "platform/Paths.h"

namespace platform {
namespace {

// Finds which part of a command line names a program by trying the candidates of ProgramCandidates
// in turn. FirstFound holds the loop; its callers supply the lookup, by ProgramPlaces::Of or by
// OnPath, and the test that ends the search. Lookups go through the ProgramPlaces that the caller
// passes, so many lines can share one.
std::string NameOf(const std::string& line, const ProgramCandidate& candidate) {
    return line.substr(candidate.begin, candidate.Length());
}

// The first candidate that may be a program's name and at which place finds one. Candidates only grow,
// so the search ends at the first one that may not be a name.
template <class Place, class MayBeName>
std::optional<NamedProgram> FirstFound(const std::string& line, Place place, MayBeName mayBeName) {
    ProgramCandidates candidates(line);
    for (auto candidate = candidates.Next(); candidate && mayBeName(*candidate);
         candidate = candidates.Next()) {
        ProgramPlace found = place(NameOf(line, *candidate));
        if (found.found)
            return NamedProgram{*candidate, std::move(found)};
    }
    return std::nullopt;
}

} // namespace

std::optional<NamedProgram> FindNamedProgram(const std::string& commandLine) {
    // These places last for this one call; a walk over many lines should pass its own to the other
    // overload.
    ProgramPlaces places;
    return FindNamedProgram(commandLine, places);
}

std::optional<NamedProgram> FindNamedProgram(const std::string& commandLine, ProgramPlaces& places) {
    const std::optional<ProgramCandidate> first = ProgramCandidates(commandLine).Next();
    if (!first)
        return std::nullopt;
    const auto place = [&](const std::string& name) { return places.Of(name); };
    // A candidate longer than LongestProgramPath ends the search before any lookup of it.
    const auto fitsAPath = [](const ProgramCandidate& c) { return c.Length() <= LongestProgramPath(); };
    if (auto found = FirstFound(commandLine, place, fitsAPath))
        return found;
    // No candidate was found, so the first one is returned with its own lookup, even if it was too
    // long for the search. A result therefore does not mean that a program exists: place.found
    // tells.
    return NamedProgram{*first, places.Of(NameOf(commandLine, *first))};
}

std::optional<NamedProgram> FindProgramOnPath(const std::string& command, const std::string& currentFolder,
                                              ProgramPlaces& places) {
    const auto onPath = [&](const std::string& name) { return places.OnPath(name, currentFolder); };
    // A separator in one candidate remains in the longer ones after it, so ending the search there
    // misses no bare name.
    return FirstFound(command, onPath, [&](const ProgramCandidate& c) {
        return c.Length() <= LongestProgramPath() &&
               NameOf(command, c).find_first_of(kSeparators) == std::string::npos;
    });
}

} // namespace platform
