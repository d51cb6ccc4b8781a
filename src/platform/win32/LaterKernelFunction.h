// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

namespace platform {

// A function of kernel32.dll that later versions of Windows have and Windows XP lacks, looked up when the
// program runs: an import of it would keep the program from loading on XP. Nothing where Windows lacks it.
template <typename Function> Function LaterKernelFunction(const char* name) {
    // The cast through a function without parameters is the one that the compiler takes as deliberate.
    return reinterpret_cast<Function>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), name)));
}

} // namespace platform
