// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ProcessState.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#endif

#ifdef _WIN32
// Checks and ends processes by number, through handles on Windows and signals elsewhere; a
// zero-length wait that times out means the process still runs, and one that cannot be opened
// counts as ended.
bool ProcessRunning(int pid) {
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, DWORD(pid));
    if (process == nullptr)
        return false;
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
}

void EndProcess(int pid) {
    if (const HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, DWORD(pid)); process != nullptr) {
        TerminateProcess(process, 1);
        CloseHandle(process);
    }
}
#else
bool ProcessRunning(int pid) {
    // Signal 0 delivers nothing and only tests whether the process can be signalled.
    return kill(pid, 0) == 0;
}

void EndProcess(int pid) {
    kill(pid, SIGTERM);
}
#endif
