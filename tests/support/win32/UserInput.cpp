// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/UserInput.h"

#include "support/win32/MessagePump.h"
#include "support/win32/OpenMenu.h"
#include "support/win32/RealInput.h"
#include "toolkit/Buttons.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Edit.h"
#include "toolkit/Form.h"
#include "toolkit/PageControl.h"
#include "toolkit/win32/Native.h"

#include <algorithm>
#include <commctrl.h>
#include <gtest/gtest.h>

namespace user {
namespace {

using win32::Deliver;

struct KeyStroke {
    UINT virtualKey;
    unsigned modifiers = win32::kNoModifier;
    bool extended = false;
};

KeyStroke StrokeOf(Key key) {
    switch (key) {
    case Key::Tab:
        return {VK_TAB};
    case Key::BackTab:
        return {VK_TAB, win32::kShift};
    case Key::Return:
        return {VK_RETURN};
    case Key::Enter:
        return {VK_RETURN, win32::kNoModifier, true};
    case Key::Escape:
        return {VK_ESCAPE};
    case Key::Space:
        return {VK_SPACE};
    case Key::Backspace:
        return {VK_BACK};
    case Key::Delete:
        return {VK_DELETE, win32::kNoModifier, true};
    case Key::Down:
        return {VK_DOWN, win32::kNoModifier, true};
    case Key::F1:
        return {VK_F1};
    case Key::F4:
        return {VK_F4};
    }
    return {0};
}

bool HasClass(HWND window, const wchar_t* name) {
    wchar_t found[64] = {};
    GetClassNameW(window, found, int(std::size(found)));
    return lstrcmpiW(found, name) == 0;
}

// The list's window of the system's class: the control's own, or its child.
HWND ComboWindow(const tk::Control& list) {
    const HWND window = tk::Hwnd(list);
    return HasClass(window, WC_COMBOBOXW) ? window : FindWindowExW(window, nullptr, WC_COMBOBOXW, nullptr);
}

COMBOBOXINFO ComboInfo(const tk::ComboBox& list) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    GetComboBoxInfo(ComboWindow(list), &info);
    return info;
}

// The window that has the focus while the control has it: an editable list's edit.
HWND KeyWindow(const tk::Control& control) {
    const HWND window = tk::Hwnd(control);
    if (const HWND combo = ComboWindow(control); combo != nullptr) {
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        if (GetComboBoxInfo(combo, &info) && info.hwndItem != nullptr)
            return info.hwndItem;
        return combo;
    }
    return window;
}

// Where the keys of the active window go: its focused window.
HWND FocusOf(const tk::Form& form) {
    const HWND top = tk::Hwnd(form);
    const HWND focus = GetFocus();
    if (focus != nullptr && (focus == top || IsChild(top, focus)))
        return focus;
    return form.ActiveControl() != nullptr ? KeyWindow(*form.ActiveControl()) : top;
}

POINT CentreOf(const RECT& rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

POINT CentreOf(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return CentreOf(client);
}

bool Dropped(const tk::ComboBox& list) {
    return SendMessageW(ComboWindow(list), CB_GETDROPPEDSTATE, 0, 0) != 0;
}

// The window system's report of a control's notification to its parent, as the loop delivers it.
void ReportToParent(HWND window, WORD code) {
    PostMessageW(GetParent(window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), code),
                 reinterpret_cast<LPARAM>(window));
}

std::string Utf8(const std::wstring& text) {
    std::string bytes(std::size_t(WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                                      nullptr, nullptr)),
                      '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), int(bytes.size()), nullptr,
                        nullptr);
    return bytes;
}

// The tool tip that shows for a window of the form, which owns its tool tips.
HWND ShownToolTip(HWND form) {
    for (HWND tip = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr); tip != nullptr;
         tip = FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr))
        if (GetWindow(tip, GW_OWNER) == form && IsWindowVisible(tip))
            return tip;
    return nullptr;
}

std::wstring TipText(HWND tip) {
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    if (!SendMessageW(tip, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&tool)))
        return L"";
    wchar_t text[4096] = {};
    tool.lpszText = text;
    SendMessageW(tip, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
    return text;
}

// How far the field's first character lies from its left edge, scrolled or not.
int StartOf(HWND edit) {
    return short(LOWORD(SendMessageW(edit, EM_POSFROMCHAR, 0, 0)));
}

HWND TabRow(const tk::PageControl& pages) {
    const HWND window = tk::Hwnd(pages);
    return HasClass(window, WC_TABCONTROLW) ? window
                                            : FindWindowExW(window, nullptr, WC_TABCONTROLW, nullptr);
}

} // namespace

void Click(const tk::Control& control) {
    const HWND window = tk::Hwnd(control);
    win32::ClickAt(window, CentreOf(window));
}

void RightClickAt(const tk::Control& control, int x, int y) {
    win32::ClickAt(tk::Hwnd(control), {x, y}, win32::Button::Right);
}

void ClickTab(const tk::PageControl& pages, const tk::TabSheet& page) {
    const std::vector<std::string> captions = pages.VisibleCaptions();
    const auto shown = std::find(captions.begin(), captions.end(), page.Caption());
    ASSERT_NE(shown, captions.end()) << "the tab row shows no tab " << page.Caption();
    const HWND row = TabRow(pages);
    ASSERT_NE(row, nullptr) << "no tab row";
    RECT tab{};
    ASSERT_TRUE(
        SendMessageW(row, TCM_GETITEMRECT, WPARAM(shown - captions.begin()), reinterpret_cast<LPARAM>(&tab)));
    win32::ClickAt(row, CentreOf(tab));
}

void Press(const tk::Form& form, Key key) {
    const KeyStroke stroke = StrokeOf(key);
    win32::PressKey(FocusOf(form), stroke.virtualKey, stroke.modifiers, stroke.extended);
}

// Each character goes where the focus is when it is typed: a key can move the focus.
void Type(const tk::Form& form, const std::string& text) {
    for (const wchar_t character : tk::ToWide(text))
        win32::TypeCharacter(FocusOf(form), character);
}

void SelectAll(const tk::Form& form) {
    win32::PressKey(FocusOf(form), 'A', win32::kControl);
}

void TypeInto(const tk::Control& control, const std::string& text) {
    for (const wchar_t character : tk::ToWide(text))
        win32::TypeCharacter(KeyWindow(control), character);
}

void PressIn(const tk::Control& control, Key key) {
    const KeyStroke stroke = StrokeOf(key);
    win32::PressKey(KeyWindow(control), stroke.virtualKey, stroke.modifiers, stroke.extended);
}

void ReportClick(const tk::Button& button) {
    ReportToParent(tk::Hwnd(button), BN_CLICKED);
    Deliver();
}

// A choice from the list, by the mouse or the keys, ends the selection and then reports the change of it,
// also when the entry was selected already.
void ReportChoice(const tk::ComboBox& list, int index) {
    const HWND combo = ComboWindow(list);
    SendMessageW(combo, CB_SETCURSEL, WPARAM(index), 0);
    ReportToParent(combo, CBN_SELENDOK);
    ReportToParent(combo, CBN_SELCHANGE);
    Deliver();
}

bool ShowActive(tk::Form& form) {
    form.Show();
    return WaitActive(form);
}

bool WaitActive(const tk::Form& form) {
    const HWND top = tk::Hwnd(form);
    return WaitUntil([top] { return GetForegroundWindow() == top && GetActiveWindow() == top; });
}

void CloseBox(const tk::Form& form) {
    PostMessageW(tk::Hwnd(form), WM_SYSCOMMAND, SC_CLOSE, 0);
    Deliver();
}

bool SeesFocus(const tk::Control& control) {
    return tk::ControlOf(GetFocus()) == &control;
}

bool CentredOnScreen(const tk::Form& form) {
    MONITORINFO screen{};
    screen.cbSize = sizeof screen;
    RECT window{};
    GetWindowRect(tk::Hwnd(form), &window);
    GetMonitorInfoW(MonitorFromRect(&window, MONITOR_DEFAULTTOPRIMARY), &screen);
    const POINT middle = CentreOf(window);
    const POINT room = CentreOf(screen.rcWork);
    return middle.x == room.x && middle.y == room.y;
}

std::string ShownTextOf(const tk::Edit& edit) {
    return Utf8(tk::WindowTextOf(tk::Hwnd(edit)));
}

std::string ShownEntryOf(const tk::ComboBox& list, int index) {
    const HWND combo = ComboWindow(list);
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
    POINT centre = CentreOf(window);
    POINT onScreen = centre;
    ClientToScreen(window, &onScreen);
    SetCursorPos(onScreen.x, onScreen.y);
    PostMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(centre.x, centre.y));
    const HWND form = tk::Hwnd(control.Owner());
    HWND tip = nullptr;
    if (!WaitUntil([&] { return (tip = ShownToolTip(form)) != nullptr; }, std::chrono::seconds(3)))
        return "(none)";
    const std::wstring text = TipText(tip);
    SendMessageW(tip, TTM_POP, 0, 0);
    return tk::FromWide(text);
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

// The list opens from its drop-down button, whether it is pick-only or editable.
void ChooseEntry(tk::ComboBox& list, int index) {
    const COMBOBOXINFO info = ComboInfo(list);
    win32::ClickAt(info.hwndCombo, CentreOf(info.rcButton));
    PickEntry(list, index);
}

void PickEntry(tk::ComboBox& list, int index) {
    ASSERT_TRUE(WaitListOpen(list)) << "the list did not open";
    const HWND entries = ComboInfo(list).hwndList;
    RECT entry{};
    RECT shown{};
    GetClientRect(entries, &shown);
    SendMessageW(entries, LB_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(&entry));
    if (entry.top < shown.top || entry.bottom > shown.bottom) {
        // Scrolled to, as a person scrolls the list to the entry.
        SendMessageW(entries, LB_SETTOPINDEX, WPARAM(index), 0);
        SendMessageW(entries, LB_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(&entry));
    }
    win32::ClickAt(entries, CentreOf(entry));
    EXPECT_TRUE(WaitUntil([&] { return !Dropped(list); })) << "the list stays open";
}

bool WaitListOpen(const tk::ComboBox& list) {
    return WaitUntil([&] { return Dropped(list); });
}

// The keys go to the list's own window while its drop-down is open.
bool CloseList(const tk::ComboBox& list) {
    win32::PressKey(KeyWindow(list), VK_ESCAPE);
    return WaitUntil([&] { return !Dropped(list); });
}

void ChooseMenuItem(const std::string& caption) {
    ASSERT_TRUE(WaitUntil(win32::MenuWaiting)) << "no menu opened";
    ASSERT_TRUE(win32::ClickOpenMenuItem(caption)) << "the open menu has no entry " << caption;
    EXPECT_FALSE(win32::MenuWaiting()) << "the menu stays open";
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        Deliver();
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        MsgWaitForMultipleObjectsEx(0, nullptr, 10, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
}

} // namespace user
