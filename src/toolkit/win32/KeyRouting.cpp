// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/KeyRouting.h"

#include "toolkit/ComboBox.h"
#include "toolkit/shared/EntryKeys.h"
#include "toolkit/win32/Native.h"

#include <algorithm>
#include <commctrl.h>
#include <vector>

namespace tk {
namespace {

bool TakesTabFocus(const Control& control) {
    return (GetWindowLongPtrW(Hwnd(control), GWL_STYLE) & WS_TABSTOP) != 0 && control.CanFocus();
}

// The controls in the window below parent, in tab order: the children of each parent from the bottom of
// the z-order up, each followed by the controls in it.
void CollectControls(HWND parent, std::vector<Control*>& order) {
    HWND top = GetWindow(parent, GW_CHILD);
    for (HWND child = top != nullptr ? GetWindow(top, GW_HWNDLAST) : nullptr; child != nullptr;
         child = GetWindow(child, GW_HWNDPREV)) {
        if (Control* control = ControlOf(child); control != nullptr && Hwnd(*control) == child)
            order.push_back(control);
        CollectControls(child, order);
    }
}

// The first control after from, going round in the tab order by step, that Tab can stop at.
Control* TabStopFrom(const Control& from, int step) {
    std::vector<Control*> order;
    CollectControls(GetAncestor(Hwnd(from), GA_ROOT), order);
    const auto count = int(order.size());
    int at = 0;
    while (at < count && order[std::size_t(at)] != &from)
        ++at;
    for (int moved = 1; moved < count; ++moved) {
        Control* control = order[std::size_t(((at + step * moved) % count + count) % count)];
        if (control != &from && TakesTabFocus(*control))
            return control;
    }
    return nullptr;
}

bool IsDroppedDownList(HWND window) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    return lstrcmpiW(name, WC_COMBOBOXW) == 0 && SendMessageW(window, CB_GETDROPPEDSTATE, 0, 0) != 0;
}

// While its drop-down is open the list takes Enter and Esc for it, as it does the user's clicks.
bool DropDownOpen(HWND from, HWND control) {
    for (HWND window = from; window != nullptr; window = window == control ? nullptr : GetParent(window))
        if (IsDroppedDownList(window))
            return true;
    return false;
}

bool PressEntryKey(ComboBox& list, const MSG& key) {
    if (key.message == WM_CHAR && key.wParam >= 0x20 && key.wParam <= 0x7e)
        return PressEntryKey(list, EntryKey::Character, char(key.wParam));
    if (key.message != WM_KEYDOWN || DropDownOpen(key.hwnd, Hwnd(list)))
        return false;
    if (key.wParam == VK_RETURN)
        return PressEntryKey(list, EntryKey::Enter);
    if (key.wParam == VK_ESCAPE)
        return PressEntryKey(list, EntryKey::Escape);
    return false;
}

} // namespace

Control* FirstTabStop(HWND window) {
    std::vector<Control*> order;
    CollectControls(window, order);
    const auto first = std::find_if(order.begin(), order.end(), [](Control* c) { return TakesTabFocus(*c); });
    return first != order.end() ? *first : nullptr;
}

Control* NextTabStop(const Control& from) {
    return TabStopFrom(from, 1);
}

Control* PreviousTabStop(const Control& from) {
    return TabStopFrom(from, -1);
}

void RouteEntryKeys(ComboBox& list) {
    HookMessages(Hwnd(list), [&list](UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
        if (message != kPreviewKey)
            return false;
        result = PressEntryKey(list, *reinterpret_cast<const MSG*>(lParam));
        return true;
    });
}

} // namespace tk
