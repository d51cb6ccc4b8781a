// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/win32/Native.h"

#include <commctrl.h>

namespace tk {
namespace {

// A hook kept while its window lives. A handler it runs may destroy the window (a list remade as the other
// kind), so the hook goes when its last call has returned.
struct KeptHook {
    MessageHook hook;
    int running = 0;
    bool windowGone = false;
};

// Runs the hook; whether it answered. A hook whose window went while it ran answers, with 0.
bool RunHook(KeptHook& kept, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    ++kept.running;
    bool answered = true;
    try {
        answered = kept.hook(message, wParam, lParam, result);
    } catch (...) {
        KeepAtEdge(std::current_exception());
        result = 0;
    }
    const bool gone = --kept.running == 0 && kept.windowGone;
    if (gone)
        delete &kept;
    return answered || gone;
}

// Each hook is a subclass of its own, whose id is the hook's address; the subclass added last runs first.
LRESULT CALLBACK HookProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                          DWORD_PTR data) {
    auto* kept = reinterpret_cast<KeptHook*>(data);
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, HookProc, id);
        if (kept->running == 0)
            delete kept;
        else
            kept->windowGone = true;
        return DefSubclassProc(window, message, wParam, lParam);
    }
    LRESULT result = 0;
    if (RunHook(*kept, message, wParam, lParam, result))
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
    auto* kept = new KeptHook{std::move(hook)};
    if (!SetWindowSubclass(window, HookProc, reinterpret_cast<UINT_PTR>(kept),
                           reinterpret_cast<DWORD_PTR>(kept)))
        delete kept;
}

void ReflectNotifications(HWND parent) {
    HookMessages(parent, [parent](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        return ReflectNotification(parent, message, wParam, lParam, result);
    });
}

} // namespace tk
