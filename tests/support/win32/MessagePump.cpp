// SPDX-License-Identifier: GPL-3.0-or-later
// The loop runs on a fiber of its own, so that a menu's loop that waits for the user can hand the thread
// back to the test and take it again where it stopped. A probe message posted behind each delivery tells the
// menu's loop, through the thread's message filter, that the delivered input is done with.
#include "support/win32/MessagePump.h"

#include "toolkit/win32/Native.h"

namespace user::win32 {
namespace {

struct Pump {
    void* test = nullptr;
    void* loop = nullptr;
    bool onLoop = false; // which of the two fibers runs
    bool menuWaiting = false;
    bool programLoopRuns = false;
    UINT probe = 0;
};

Pump& ThePump();

void SwitchTo(bool loop) {
    Pump& pump = ThePump();
    pump.onLoop = loop;
    SwitchToFiber(loop ? pump.loop : pump.test);
}

// Closing the main window ends the program's loop: the end stays queued for it (WM_QUIT), and while it is
// queued the system hands out no timer's tick. A test that goes on without the program's loop takes it
// off the queue, as that loop would; inside the loop (Application::Run) it stays for the loop.
void CALLBACK RunLoop(void*) {
    Pump& pump = ThePump();
    for (;;) {
        MSG end;
        do
            tk::ProcessPendingMessages();
        while (!pump.programLoopRuns && PeekMessageW(&end, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
        SwitchTo(false);
    }
}

// The program's loop runs on the test's own fiber: what it takes from the queue tells whether it runs.
LRESULT CALLBACK WatchProgramLoop(int code, WPARAM wParam, LPARAM lParam) {
    Pump& pump = ThePump();
    if (code == HC_ACTION && wParam == PM_REMOVE && !pump.onLoop)
        pump.programLoopRuns = reinterpret_cast<const MSG*>(lParam)->message != WM_QUIT;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Called with every message that a menu's loop takes: at the probe, the menu waits for the user.
LRESULT CALLBACK FilterMenuMessage(int code, WPARAM wParam, LPARAM lParam) {
    Pump& pump = ThePump();
    if (code == MSGF_MENU && reinterpret_cast<const MSG*>(lParam)->message == pump.probe) {
        pump.menuWaiting = true;
        SwitchTo(false);
        pump.menuWaiting = false;
        return TRUE;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// A menu that opens after the probe was taken says so when it first waits: it gets a probe of its own.
LRESULT CALLBACK WatchMenuIdle(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && sent->message == WM_ENTERIDLE && sent->wParam == MSGF_MENU)
        PostThreadMessageW(GetCurrentThreadId(), ThePump().probe, 0, 0);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

Pump& ThePump() {
    static Pump pump = [] {
        Pump made;
        made.test = ConvertThreadToFiber(nullptr);
        made.loop = CreateFiber(0, RunLoop, nullptr);
        made.probe = RegisterWindowMessageW(L"Tarvo tests: the delivered input is done with");
        SetWindowsHookExW(WH_MSGFILTER, FilterMenuMessage, nullptr, GetCurrentThreadId());
        SetWindowsHookExW(WH_CALLWNDPROC, WatchMenuIdle, nullptr, GetCurrentThreadId());
        SetWindowsHookExW(WH_GETMESSAGE, WatchProgramLoop, nullptr, GetCurrentThreadId());
        return made;
    }();
    return pump;
}

} // namespace

// A handler that the loop runs delivers on the loop's own fiber.
void Deliver() {
    Pump& pump = ThePump();
    if (pump.onLoop) {
        tk::ProcessPendingMessages();
        return;
    }
    PostThreadMessageW(GetCurrentThreadId(), pump.probe, 0, 0);
    SwitchTo(true);
}

bool MenuWaiting() {
    return ThePump().menuWaiting;
}

} // namespace user::win32
