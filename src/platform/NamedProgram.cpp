#include "platform/NamedProgram.h"

namespace platform {
namespace {
ProgramPlace PlaceOf(const std::string& commandLine, const ProgramCandidate& candidate) {
    return PlaceOfProgram(commandLine.substr(candidate.begin, candidate.Length()));
}
} // namespace

std::optional<NamedProgram> FindNamedProgram(const std::string& commandLine) {
    ProgramCandidates candidates(commandLine);
    const std::optional<ProgramCandidate> first = candidates.Next();
    if (!first)
        return std::nullopt;
    // Candidates only grow, so the search ends at the first one too long to be a program's path.
    for (auto candidate = first; candidate && candidate->Length() <= LongestProgramPath();
         candidate = candidates.Next()) {
        ProgramPlace place = PlaceOf(commandLine, *candidate);
        if (place.found)
            return NamedProgram{*candidate, std::move(place)};
    }
    return NamedProgram{*first, PlaceOf(commandLine, *first)};
}

} // namespace platform
