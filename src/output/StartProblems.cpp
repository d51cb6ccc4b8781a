// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/StartProblems.h"

#include "platform/NotAProgram.h"

#include <cctype>

namespace output {

namespace {

// Words the reasons why a planned start fails. StartProblems reads them off the PlannedStart
// without trying anything, and FailedStartText puts the first of them, or else the system's error,
// behind this general message.
constexpr const char* kFailed =
    "Failed to execute. Click on the tools icon and verify the working dir and command line.";

// The system's reason in the middle of a sentence.
std::string Reason(std::string reason) {
    // The cast is needed because tolower is undefined for a negative char; an empty reason has no
    // front to change.
    if (!reason.empty())
        reason.front() = char(std::tolower(static_cast<unsigned char>(reason.front())));
    return reason;
}

// A file that is there but can't be run is told apart from one not found, and PATH is mentioned
// only when bareName is set.
std::string ProgramProblem(const platform::PlannedStart& start) {
    if (start.notAProgram)
        return start.program + " is not a program (" + Reason(*start.notAProgram) + ").";
    return start.program + " was not found" +
           (start.bareName.empty() ? "" : ", nor is " + start.bareName + " on PATH") + ".";
}

} // namespace

std::vector<std::string> StartProblems(const platform::PlannedStart& start) {
    std::vector<std::string> problems;
    if (!start.directoryExists)
        problems.push_back("The working directory " + start.directory + " does not exist.");
    // One or the other: with no file named there is nothing to call missing.
    if (start.file.empty())
        problems.push_back("The command line names no program.");
    else if (!start.found)
        problems.push_back(ProgramProblem(start));
    if (start.wineMissing)
        problems.push_back(start.program +
                           " is a Windows program, which needs wine, and wine is not installed.");
    return problems;
}

std::string FailedStartText(const platform::PlannedStart& start, int error) {
    const std::vector<std::string> problems = StartProblems(start);
    // error counts only when the start shows no problem of its own.
    const std::string why = !problems.empty() ? problems.front()
                                              : start.file + " could not be started (" +
                                                    Reason(platform::StartErrorText(error)) + ").";
    return std::string(kFailed) + "\r" + why;
}

} // namespace output
