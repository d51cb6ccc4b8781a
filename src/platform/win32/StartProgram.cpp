// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StartProgram.h"

#include "platform/NamedProgram.h"

#include <cstring>
#include <vector>
#include <windows.h>

namespace platform {

// The started program's process handle, kept so that its end can be asked for, and released with the last
// copy of the program.
struct StartedProgram::State {
    explicit State(HANDLE process) : process(process) {}
    ~State() { CloseHandle(process); }
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    HANDLE process;
};

namespace {
// An empty working directory means this program's own: CreateProcessA takes that from no text at all, and
// an empty text would name no folder and fail the start.
const char* CurrentDirOrNone(const std::string& currentDir) {
    return currentDir.empty() ? nullptr : currentDir.c_str();
}
} // namespace

std::optional<ProgramEnd> StartedProgram::Ended() const {
    DWORD code = 0;
    if (WaitForSingleObject(state_->process, 0) != WAIT_OBJECT_0 ||
        !GetExitCodeProcess(state_->process, &code))
        return std::nullopt;
    return ProgramEnd{code != 0, "exit status " + std::to_string(code)};
}

// The program is named as the batch files name it, so both start the same one; where none is found,
// CreateProcessA searches by itself and reports the failure. With a log, the program's standard output
// and error are the log, its input this program's own.
ProgramStarted StartPlannedProgram(const std::string& commandLine, const PlannedStart&,
                                   const std::string& currentDir, std::uint16_t showMode,
                                   const LogFile& log) {
    STARTUPINFOA startup;
    std::memset(&startup, 0, sizeof startup);
    GetStartupInfoA(&startup);
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW | STARTF_FORCEONFEEDBACK;
    startup.wShowWindow = showMode;
    if (log.IsOpen()) {
        startup.dwFlags |= STARTF_USESTDHANDLES;
        startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        startup.hStdOutput = reinterpret_cast<HANDLE>(log.Handle());
        startup.hStdError = startup.hStdOutput;
    }

    SECURITY_ATTRIBUTES security;
    security.nLength = sizeof security;
    security.lpSecurityDescriptor = nullptr;
    security.bInheritHandle = TRUE;

    const auto named = FindNamedProgram(commandLine);
    const char* application = named && named->place.found ? named->place.path.c_str() : nullptr;
    // CreateProcessA may write into the command line, so it gets a copy of its own.
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    PROCESS_INFORMATION process;
    std::memset(&process, 0, sizeof process);
    if (!CreateProcessA(application, line.data(), &security, &security, TRUE, NORMAL_PRIORITY_CLASS, nullptr,
                        CurrentDirOrNone(currentDir), &startup, &process))
        return {static_cast<std::uint16_t>(GetLastError() & 0xFFFF), std::nullopt};
    WaitForInputIdle(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    return {0, StartedProgram(std::make_shared<StartedProgram::State>(process.hProcess))};
}

std::uint16_t StartProgram(const std::string& commandLine, const std::string& currentDir,
                           std::uint16_t showMode) {
    return StartPlannedProgram(commandLine, PlannedStart(), currentDir, showMode, LogFile()).error;
}

} // namespace platform
