// SPDX-License-Identifier: GPL-3.0-or-later
// What the user sees of the windows under Win32: the active window, the focus, the texts shown, where a
// window lies, the tool tips.
#include "support/UserInput.h"

#include "support/win32/ControlWindows.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Edit.h"
#include "toolkit/Form.h"
#include "toolkit/win32/Native.h"

#include <commctrl.h>
#include <cstdlib>

namespace user {
namespace {

std::string Utf8(const std::wstring& text) {
    std::string bytes(std::size_t(WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                                      nullptr, nullptr)),
                      '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), int(bytes.size()), nullptr,
                        nullptr);
    return bytes;
}

std::wstring TipText(HWND tips) {
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    if (!SendMessageW(tips, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&tool)))
        return L"";
    wchar_t text[4096] = {};
    tool.lpszText = text;
    SendMessageW(tips, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
    return text;
}

// How far the field's first character lies from its left edge, scrolled or not.
int StartOf(HWND edit) {
    return short(LOWORD(SendMessageW(edit, EM_POSFROMCHAR, 0, 0)));
}

} // namespace

bool WaitActive(const tk::Form& form) {
    const HWND top = tk::Hwnd(form);
    return WaitUntil([top] { return GetForegroundWindow() == top && GetActiveWindow() == top; });
}

bool SeesFocus(const tk::Control& control) {
    return tk::ControlOf(GetFocus()) == &control;
}

// The gaps on either side differ by no more than the pixel that an odd difference of sizes leaves over.
bool CentredOnScreen(const tk::Form& form) {
    MONITORINFO screen{};
    screen.cbSize = sizeof screen;
    RECT window{};
    GetWindowRect(tk::Hwnd(form), &window);
    GetMonitorInfoW(MonitorFromRect(&window, MONITOR_DEFAULTTOPRIMARY), &screen);
    const RECT& room = screen.rcWork;
    const auto even = [](LONG before, LONG after) { return std::abs(before - after) <= 1; };
    return even(window.left - room.left, room.right - window.right) &&
           even(window.top - room.top, room.bottom - window.bottom);
}

std::string ShownTextOf(const tk::Edit& edit) {
    return Utf8(tk::WindowTextOf(tk::Hwnd(edit)));
}

std::string ShownEntryOf(const tk::ComboBox& list, int index) {
    const HWND combo = tk::Hwnd(list);
    const LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, WPARAM(index), 0);
    if (length == CB_ERR)
        return "(no entry)";
    std::wstring entry(std::size_t(length) + 1, L'\0');
    entry.resize(std::size_t(
        SendMessageW(combo, CB_GETLBTEXT, WPARAM(index), reinterpret_cast<LPARAM>(entry.data()))));
    return Utf8(entry);
}

// The mouse comes to rest on the control, and its tool tip shows after the system's delay; it is put away
// then, so that it shows anew the next time.
std::string ToolTipOf(const tk::Control& control) {
    const HWND window = tk::Hwnd(control);
    const POINT centre = win32::CentreOf(window);
    POINT onScreen = centre;
    ClientToScreen(window, &onScreen);
    SetCursorPos(onScreen.x, onScreen.y);
    PostMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(centre.x, centre.y));
    const HWND tips = tk::ToolTipsOf(control.Owner());
    if (!WaitUntil([tips] { return IsWindowVisible(tips) != FALSE; }, std::chrono::seconds(3)))
        return "(none)";
    const std::wstring text = TipText(tips);
    SendMessageW(tips, TTM_POP, 0, 0);
    return Utf8(text);
}

bool ShowsStartOf(const tk::Edit& edit) {
    const HWND window = tk::Hwnd(edit);
    return GetWindowTextLengthW(window) == 0 || StartOf(window) >= 0;
}

// The text's width in the field's font, against the room between the field's margins.
bool ShowsWholeTextOf(const tk::Edit& edit) {
    const HWND window = tk::Hwnd(edit);
    const std::wstring text = tk::WindowTextOf(window);
    const HDC context = GetDC(window);
    const HGDIOBJ before = SelectObject(context, tk::FontOfWindow(window));
    SIZE extent{};
    GetTextExtentPoint32W(context, text.c_str(), int(text.size()), &extent);
    SelectObject(context, before);
    ReleaseDC(window, context);
    RECT client{};
    GetClientRect(window, &client);
    const DWORD margins = DWORD(SendMessageW(window, EM_GETMARGINS, 0, 0));
    return ShowsStartOf(edit) && extent.cx <= client.right - LOWORD(margins) - HIWORD(margins);
}

} // namespace user
