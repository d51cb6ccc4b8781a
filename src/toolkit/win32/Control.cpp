// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Control.h"

#include "toolkit/Form.h"
#include "toolkit/KeyRouting.h"
#include "toolkit/win32/Native.h"
#include "toolkit/win32/TipWidth.h"

#include <commctrl.h>

namespace tk {
namespace {

bool HasStyle(HWND window, LONG_PTR style) {
    return (GetWindowLongPtrW(window, GWL_STYLE) & style) != 0;
}

void SetStyle(HWND window, LONG_PTR style, bool set) {
    const LONG_PTR styles = GetWindowLongPtrW(window, GWL_STYLE);
    SetWindowLongPtrW(window, GWL_STYLE, set ? styles | style : styles & ~style);
}

// Whether the window and each of its parents below the top-level window have the style (with
// expected), or lack it (without expected).
bool AllUpToTop(HWND window, LONG_PTR style, bool expected) {
    for (; window != nullptr && HasStyle(window, WS_CHILD); window = GetParent(window))
        if (HasStyle(window, style) != expected)
            return false;
    return true;
}

void SetTool(HWND toolTips, HWND window, const std::wstring& text) {
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window;
    tool.uId = reinterpret_cast<UINT_PTR>(window);
    SendMessageW(toolTips, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    if (text.empty())
        return;
    tool.lpszText = const_cast<wchar_t*>(text.c_str());
    FitTipsToDrawnText(toolTips);
    SendMessageW(toolTips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

struct ToolText {
    HWND toolTips;
    std::wstring text;
};

// The control's window and the windows in it (a list's edit) show the tool tip.
BOOL CALLBACK AddTool(HWND window, LPARAM text) {
    const auto& tool = *reinterpret_cast<const ToolText*>(text);
    SetTool(tool.toolTips, window, tool.text);
    return TRUE;
}

bool HoldsFocus(HWND window) {
    HWND focus = GetFocus();
    return focus != nullptr && (focus == window || IsChild(window, focus));
}

// The window system leaves the focus on no control when the one holding it is hidden or disabled; it goes
// on to the next, as a user's Tab would take it.
void PassFocusOn(const Control& from) {
    if (Control* next = NextTabStop(from)) {
        ::SetFocus(Hwnd(*next));
        ThrowPending();
    }
}

} // namespace

Control::Control(Form& owner, std::string name, Handle* widget)
    : owner_(owner), name_(std::move(name)), widget_(widget) {
    SetControlOf(Hwnd(widget_), this);
}

Control::~Control() {
    owner_.Forget(*this);
    ForgetPlace(*this);
    SetControlOf(Hwnd(widget_), nullptr);
}

bool Control::CanFocus() const {
    return AllUpToTop(Hwnd(widget_), WS_DISABLED, false) && AllUpToTop(Hwnd(widget_), WS_VISIBLE, true);
}

void Control::SetVisible(bool visible) {
    const bool focused = !visible && HoldsFocus(Hwnd(widget_));
    ShowWindow(Hwnd(widget_), visible ? SW_SHOWNA : SW_HIDE);
    if (focused)
        PassFocusOn(*this);
}

bool Control::Visible() const {
    return HasStyle(Hwnd(widget_), WS_VISIBLE);
}

void Control::SetEnabled(bool enabled) {
    const bool focused = !enabled && HoldsFocus(Hwnd(widget_));
    EnableWindow(Hwnd(widget_), enabled);
    if (focused)
        PassFocusOn(*this);
}

bool Control::Enabled() const {
    return AllUpToTop(Hwnd(widget_), WS_DISABLED, false);
}

// The tool tip shows the text it had when it was set, so a change of the text sets it again.
void Control::RefreshToolTip() {
    const ToolText tool{ToolTipsOf(owner_), ToWide(ToolTip())};
    AddTool(Hwnd(widget_), reinterpret_cast<LPARAM>(&tool));
    EnumChildWindows(Hwnd(widget_), AddTool, reinterpret_cast<LPARAM>(&tool));
}

// The place is given at 96 DPI; the window lies there at its own DPI.
void Control::SetBounds(int left, int top, int width, int height) {
    PlaceAtDpi(*this, left, top, width, height);
}

void Control::SetTabStop(bool tabStop) {
    SetStyle(Hwnd(widget_), WS_TABSTOP, tabStop);
}

Control* Control::Container() const {
    HWND window = Hwnd(widget_);
    return HasStyle(window, WS_CHILD) ? ControlOf(GetParent(window)) : nullptr;
}

} // namespace tk
