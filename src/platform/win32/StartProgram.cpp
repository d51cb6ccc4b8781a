// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StartProgram.h"

#include "platform/NamedProgram.h"

#include <cstring>
#include <vector>
#include <windows.h>

namespace platform {

namespace {
// An empty working directory means this program's own: CreateProcessA takes that from no text at all, and
// an empty text would name no folder and fail the start.
const char* CurrentDirOrNone(const std::string& currentDir) {
    return currentDir.empty() ? nullptr : currentDir.c_str();
}
} // namespace

std::uint16_t StartProgram(const std::string& commandLine, const std::string& currentDir,
                           std::uint16_t showMode) {
    STARTUPINFOA startup;
    std::memset(&startup, 0, sizeof startup);
    GetStartupInfoA(&startup);
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW | STARTF_FORCEONFEEDBACK;
    startup.wShowWindow = showMode;

    SECURITY_ATTRIBUTES security;
    security.nLength = sizeof security;
    security.lpSecurityDescriptor = nullptr;
    security.bInheritHandle = TRUE;

    // The program is named as the batch files name it, so both start the same one; where none is found,
    // CreateProcessA searches by itself and reports the failure.
    const auto named = FindNamedProgram(commandLine);
    const char* application = named && named->place.found ? named->place.path.c_str() : nullptr;
    // CreateProcessA may write into the command line, so it gets a copy of its own.
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    PROCESS_INFORMATION process;
    std::memset(&process, 0, sizeof process);
    if (!CreateProcessA(application, line.data(), &security, &security, TRUE, NORMAL_PRIORITY_CLASS, nullptr,
                        CurrentDirOrNone(currentDir), &startup, &process))
        return static_cast<std::uint16_t>(GetLastError() & 0xFFFF);
    WaitForInputIdle(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 0;
}

} // namespace platform
