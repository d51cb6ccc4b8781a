// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Form.h"
#include "toolkit/win32/Native.h"

namespace tk {
namespace {

// A window that got the focus and belongs to one of our controls, in the control's own form.
void NoteFocusOn(HWND window) {
    Control* control = ControlOf(window);
    if (control != nullptr && GetAncestor(window, GA_ROOT) == Hwnd(control->Owner()))
        control->Owner().NoteUserFocus(*control);
}

LRESULT CALLBACK FocusWatch(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && sent->message == WM_SETFOCUS) {
        try {
            NoteFocusOn(sent->hwnd);
        } catch (...) {
            KeepAtEdge(std::current_exception());
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The hook sees every message of the thread, which makes each window's making slower; no control of ours
// can hold the focus before its form is shown, so the hook goes in only then.
struct Watch {
    bool wanted = false;
    HHOOK hook = nullptr;
};

Watch& TheWatch() {
    static Watch watch;
    return watch;
}

} // namespace

void WatchUserFocus() {
    TheWatch().wanted = true;
}

void StopWatchingUserFocus() {
    Watch& watch = TheWatch();
    if (watch.hook != nullptr)
        UnhookWindowsHookEx(watch.hook);
    watch = Watch{};
}

void WatchFocusOfShownForms() {
    Watch& watch = TheWatch();
    if (watch.wanted && watch.hook == nullptr)
        watch.hook = SetWindowsHookExW(WH_CALLWNDPROCRET, FocusWatch, nullptr, GetCurrentThreadId());
}

} // namespace tk
