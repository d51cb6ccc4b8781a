// SPDX-License-Identifier: GPL-3.0-or-later
// GetTickCount64 for the threading library that the compiler links into each program (MinGW-w64's
// winpthreads), which calls it through an import from kernel32.dll: Windows XP has no such export, and would
// not load the program. The import's own symbol is defined here, so that the linker takes it and no import is
// made. It calls Windows' GetTickCount64 where there is one (Vista and later), and on XP widens GetTickCount,
// whose 32-bit count of milliseconds wraps after 49.7 days, by counting its wraps.
#include "platform/win32/LaterKernelFunction.h"

#include <atomic>
#include <cstdint>

namespace {

using TickCount64Function = decltype(&GetTickCount64);

// The count last seen in the low half, the wraps before it in the high half.
std::atomic<std::uint64_t> widenedCount{0};

ULONGLONG WINAPI WidenedTickCount() {
    std::uint64_t last = widenedCount.load();
    for (;;) {
        // Read after the last count that was stored, a count below it has wrapped.
        const DWORD now = GetTickCount();
        const std::uint64_t wraps = (last >> 32) + (now < DWORD(last) ? 1 : 0);
        const std::uint64_t widened = wraps << 32 | now;
        if (widenedCount.compare_exchange_weak(last, widened))
            return widened;
    }
}

// Looked up on the first call; two threads that both look it up find the same. No function-local static: its
// guard may wait on the threading library, whose waits call this.
std::atomic<TickCount64Function> tickCount{nullptr};

ULONGLONG WINAPI TickCount64() {
    TickCount64Function function = tickCount.load();
    if (!function) {
        function = platform::LaterKernelFunction<TickCount64Function>("GetTickCount64");
        if (!function)
            function = WidenedTickCount;
        tickCount.store(function);
    }
    return function();
}

} // namespace

// The import's symbol as kernel32's import library names it: on 32-bit x86 with the stdcall decoration.
#if defined(__i386__)
#define TARVO_TICK_COUNT_IMPORT "__imp__GetTickCount64@0"
#else
#define TARVO_TICK_COUNT_IMPORT "__imp_GetTickCount64"
#endif
extern "C" const TickCount64Function tickCountImport __asm__(TARVO_TICK_COUNT_IMPORT);
extern "C" const TickCount64Function tickCountImport = TickCount64;
