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
    bool menuWaiting = false;
    UINT probe = 0;
};

Pump& ThePump();

void CALLBACK RunLoop(void*) {
    for (;;) {
        tk::ProcessPendingMessages();
        SwitchToFiber(ThePump().test);
    }
}

// Called with every message that a menu's loop takes: at the probe, the menu waits for the user.
LRESULT CALLBACK FilterMenuMessage(int code, WPARAM wParam, LPARAM lParam) {
    Pump& pump = ThePump();
    if (code == MSGF_MENU && reinterpret_cast<const MSG*>(lParam)->message == pump.probe) {
        pump.menuWaiting = true;
        SwitchToFiber(pump.test);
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
        made.test = IsThreadAFiber() ? GetCurrentFiber() : ConvertThreadToFiber(nullptr);
        made.loop = CreateFiber(0, RunLoop, nullptr);
        made.probe = RegisterWindowMessageW(L"Tarvo tests: the delivered input is done with");
        SetWindowsHookExW(WH_MSGFILTER, FilterMenuMessage, nullptr, GetCurrentThreadId());
        SetWindowsHookExW(WH_CALLWNDPROC, WatchMenuIdle, nullptr, GetCurrentThreadId());
        return made;
    }();
    return pump;
}

} // namespace

// A handler that the loop runs delivers on the loop's own fiber.
void Deliver() {
    Pump& pump = ThePump();
    if (GetCurrentFiber() == pump.loop) {
        tk::ProcessPendingMessages();
        return;
    }
    PostThreadMessageW(GetCurrentThreadId(), pump.probe, 0, 0);
    SwitchToFiber(pump.loop);
}

bool MenuWaiting() {
    return ThePump().menuWaiting;
}

} // namespace user::win32
