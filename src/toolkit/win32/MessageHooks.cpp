// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/win32/Native.h"

#include <commctrl.h>
#include <map>
#include <memory>
#include <vector>

namespace tk {
namespace {

struct WindowHooks;

// The hooks of each hooked window, found without asking the window system.
std::map<HWND, WindowHooks*>& HookedWindows() {
    static std::map<HWND, WindowHooks*> hooked;
    return hooked;
}

// The hooks of a window, in the order they were added, kept while the window lives: one subclass runs them
// all, since the system looks a window's subclasses up again for each one a message passes. A handler a
// hook runs may destroy the window (a list remade as the other kind) or add a hook, so the hooks go when
// their last run has returned.
struct WindowHooks {
    std::vector<std::shared_ptr<MessageHook>> hooks;
    int running = 0;
    bool windowGone = false;
};

constexpr UINT_PTR kHooksId = 1;

// Runs the hook; whether it answered. A hook that lets an exception out answers, with 0.
bool RunHook(const MessageHook& hook, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    try {
        return hook(message, wParam, lParam, result);
    } catch (...) {
        KeepAtEdge(std::current_exception());
        result = 0;
        return true;
    }
}

// Runs the hooks there were when the message came, the last added first, until one answers; the window
// going while one runs answers, with what that one gave.
bool RunHooks(WindowHooks& kept, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    ++kept.running;
    bool answered = false;
    for (std::size_t index = kept.hooks.size(); index > 0 && !answered && !kept.windowGone; --index) {
        const std::shared_ptr<MessageHook> hook = kept.hooks[index - 1];
        answered = RunHook(*hook, message, wParam, lParam, result);
    }
    const bool gone = kept.windowGone;
    if (--kept.running == 0 && gone)
        delete &kept;
    return answered || gone;
}

LRESULT CALLBACK HookProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                          DWORD_PTR data) {
    auto* kept = reinterpret_cast<WindowHooks*>(data);
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, HookProc, id);
        HookedWindows().erase(window);
        if (kept->running == 0)
            delete kept;
        else
            kept->windowGone = true;
        return DefSubclassProc(window, message, wParam, lParam);
    }
    LRESULT result = 0;
    if (RunHooks(*kept, message, wParam, lParam, result))
        return result;
    return DefSubclassProc(window, message, wParam, lParam);
}

// The child that a notification to its parent comes from; nullptr for one that no child sent.
HWND SenderOf(HWND parent, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORSCROLLBAR:
        return reinterpret_cast<HWND>(lParam);
    case WM_NOTIFY:
        return reinterpret_cast<const NMHDR*>(lParam)->hwndFrom;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        return item->CtlType == ODT_MENU ? nullptr : item->hwndItem;
    }
    case WM_MEASUREITEM: {
        const auto* item = reinterpret_cast<const MEASUREITEMSTRUCT*>(lParam);
        return item->CtlType == ODT_MENU ? nullptr : GetDlgItem(parent, int(wParam));
    }
    default:
        return nullptr;
    }
}

// The child of parent that window is or lies in (a list's edit child lies in the list).
HWND ChildOf(HWND parent, HWND window) {
    while (window != nullptr && GetParent(window) != parent)
        window = GetParent(window);
    return window;
}

// A notification that the child does not answer (0) goes on to the parent's own handling.
bool ReflectNotification(HWND parent, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    HWND child = ChildOf(parent, SenderOf(parent, message, wParam, lParam));
    if (child == nullptr)
        return false;
    result = SendMessageW(child, kReflected + message, wParam, lParam);
    return result != 0;
}

} // namespace

void HookMessages(HWND window, MessageHook hook) {
    auto made = std::make_shared<MessageHook>(std::move(hook));
    if (const auto found = HookedWindows().find(window); found != HookedWindows().end()) {
        found->second->hooks.push_back(std::move(made));
        return;
    }
    auto* kept = new WindowHooks{{std::move(made)}};
    if (!SetWindowSubclass(window, HookProc, kHooksId, reinterpret_cast<DWORD_PTR>(kept))) {
        delete kept;
        return;
    }
    HookedWindows().emplace(window, kept);
}

void ReflectNotifications(HWND parent) {
    HookMessages(parent, [parent](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        return ReflectNotification(parent, message, wParam, lParam, result);
    });
}

} // namespace tk
