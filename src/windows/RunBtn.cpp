// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/RunBtn.h"

#include "output/StartProblems.h"
#include "store/TextFile.h"
#include "toolkit/Application.h"

#include <stdexcept>

namespace {
constexpr int kCreatedSize = 45;
constexpr std::uint16_t kShowNormal = 1;
// A game that ends within this time did not get going: an engine without its data, a wrong option.
constexpr std::chrono::milliseconds kSettleTime{2000};
constexpr std::chrono::milliseconds kSettleCheckInterval{20};
constexpr std::size_t kLastLines = 15;

std::string LogProblemText(const std::string& path, const platform::FailedStep& error) {
    return error.operation + " " + path + " failed: " + error.reason;
}
} // namespace

TRunButton::TRunButton(tk::Form& owner, std::string name, tk::Handle* parent)
    : tk::SpeedButton(owner, std::move(name), parent), settleTime_(kSettleTime) {
    SetBounds(0, 0, kCreatedSize, kCreatedSize);
    settleTimer_.OnTimer = [this] { CheckSettled(); };
}

void TRunButton::Click() {
    if (Settling())
        return;
    // Only what this click's handler prepares is started: a handler that refuses leaves nothing to run.
    commandLine_.clear();
    tk::SpeedButton::Click();
    if (commandLine_.empty())
        return;
    const platform::PlannedStart start = platform::PlanProgramStart(commandLine_, currentDir_);
    platform::LogFile log;
    output::FailedEnd failure{start.program, "", {}, "", ""};
    if (!logPath_.empty()) {
        if (const auto problem = log.Create(logPath_, output::LogHeader(start, loggedVariables_)))
            failure.logProblem = LogProblemText(logPath_, *problem);
        else
            failure.log = logPath_;
    }
    const platform::ProgramStarted started =
        platform::StartPlannedProgram(commandLine_, start, currentDir_, kShowNormal, log);
    if (started.error != 0) {
        const std::string text = output::FailedStartText(start, started.error);
        log.Append(store::SplitLines(text));
        throw std::runtime_error(text);
    }
    settling_ = Settlement{*started.program, std::chrono::steady_clock::now() + settleTime_, close_,
                           std::move(failure), log.HeaderSize()};
    settleTimer_.Start(kSettleCheckInterval);
}

// A program still running, or one that ended well (a script that starts the real game and returns), lets
// the windows close; one that failed leaves them as they are, with what it wrote.
void TRunButton::CheckSettled() {
    const std::optional<platform::ProgramEnd> end = settling_->program.Ended();
    if (!end && std::chrono::steady_clock::now() < settling_->until)
        return;
    settleTimer_.Stop();
    Settlement settled = std::move(*settling_);
    settling_.reset();
    if (end && end->failed) {
        settled.failure.how = end->how;
        if (!settled.failure.log.empty())
            settled.failure.lastLines =
                output::LastLinesOfLog(settled.failure.log, settled.headerSize, kLastLines);
        // Told as a failed start is told, also when this check runs inside another handler's dialog.
        tk::Application::Instance().HandleException(
            std::runtime_error(output::FailedEndText(settled.failure)));
        return;
    }
    if (settled.close && OnCloseProgram)
        OnCloseProgram();
}
