// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/UserInput.h"

#include "support/win32/ControlWindows.h"
#include "support/win32/MessagePump.h"
#include "support/win32/OpenMenu.h"
#include "support/win32/RealInput.h"
#include "toolkit/Buttons.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Form.h"
#include "toolkit/PageControl.h"
#include "toolkit/win32/Native.h"

#include <algorithm>
#include <commctrl.h>
#include <gtest/gtest.h>

namespace user {
namespace {

using win32::CentreOf;
using win32::Deliver;
using win32::KeyWindow;

// Plays a person's mouse and keyboard to the toolkit's controls with Win32 messages, which are
// posted and then handed to the program's loop by Deliver. Press, Type and SelectAll aim at the
// form's focused window, TypeInto and PressIn at the window that takes one control's keys.
// ReportClick and ReportChoice use no mouse or key and post the control's notification to its
// parent. Where an effect may need more time, as with a list that opens or closes, WaitUntil
// delivers again and again until it shows.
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
        // Both Enter keys share one virtual key under Win32; the extended mark alone tells the
        // keypad's from Return.
        return {VK_RETURN, win32::kNoModifier, true};
    case Key::Escape:
        return {VK_ESCAPE};
    case Key::Space:
        return {VK_SPACE};
    case Key::Backspace:
        return {VK_BACK};
    case Key::Delete:
        // Without the extended mark, this key and the arrow below would be those of the keypad.
        return {VK_DELETE, win32::kNoModifier, true};
    case Key::Down:
        return {VK_DOWN, win32::kNoModifier, true};
    case Key::F1:
        return {VK_F1};
    case Key::F4:
        return {VK_F4};
    }
    // No key has the virtual code 0.
    return {0};
}

// Where the keys of the active window go: its focused window.
HWND FocusOf(const tk::Form& form) {
    const HWND top = tk::Hwnd(form);
    const HWND focus = GetFocus();
    // The thread's focus may lie in another of its windows, so it counts only on the form or below
    // it. Otherwise the form's active control stands in, or the form itself when it has none.
    if (focus != nullptr && (focus == top || IsChild(top, focus)))
        return focus;
    return form.ActiveControl() != nullptr ? KeyWindow(*form.ActiveControl()) : top;
}

COMBOBOXINFO ComboInfo(const tk::ComboBox& list) {
    COMBOBOXINFO info{};
    // The size has to be set before the call, which fails without it.
    info.cbSize = sizeof info;
    GetComboBoxInfo(tk::Hwnd(list), &info);
    return info;
}

bool Dropped(const tk::ComboBox& list) {
    return SendMessageW(tk::Hwnd(list), CB_GETDROPPEDSTATE, 0, 0) != 0;
}

// The window system's report of a control's notification to its parent, as the loop delivers it.
void ReportToParent(HWND window, WORD code) {
    // Posted and not sent: nothing is handled before Deliver, so a caller can queue several
    // reports and keep their order.
    PostMessageW(GetParent(window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), code),
                 reinterpret_cast<LPARAM>(window));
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
    // The row numbers only the tabs it shows: with the captions A and C visible, C is tab 1, even
    // if a hidden page stands between them.
    const std::vector<std::string> captions = pages.VisibleCaptions();
    const auto shown = std::find(captions.begin(), captions.end(), page.Caption());
    ASSERT_NE(shown, captions.end()) << "the tab row shows no tab " << page.Caption();
    const HWND row = tk::Hwnd(pages);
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
    // A letter key's virtual code is that of its capital, so 'A' here means the key alone, without
    // Shift.
    win32::PressKey(FocusOf(form), 'A', win32::kControl);
}

// Each character goes to this control's window, even if an earlier one has moved the focus, unlike
// in Type.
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
    const HWND combo = tk::Hwnd(list);
    // CB_SETCURSEL does not notify the parent, hence the two reports below. It is sent, so the new
    // selection stands before either report is handled.
    SendMessageW(combo, CB_SETCURSEL, WPARAM(index), 0);
    ReportToParent(combo, CBN_SELENDOK);
    ReportToParent(combo, CBN_SELCHANGE);
    Deliver();
}

bool ShowActive(tk::Form& form) {
    form.Show();
    return WaitActive(form);
}

void CloseBox(const tk::Form& form) {
    // The same command that the title bar's close button gives, so the window's own handling of it
    // runs.
    PostMessageW(tk::Hwnd(form), WM_SYSCOMMAND, SC_CLOSE, 0);
    Deliver();
}

// The list opens from its drop-down button, whether it is pick-only or editable.
void ChooseEntry(tk::ComboBox& list, int index) {
    const COMBOBOXINFO info = ComboInfo(list);
    win32::ClickAt(info.hwndCombo, CentreOf(info.rcButton));
    PickEntry(list, index);
}

void PickEntry(tk::ComboBox& list, int index) {
    ASSERT_TRUE(WaitListOpen(list)) << "the list did not open";
    // The drop-down is a list box with a window of its own, which takes the LB_ messages and the
    // click.
    const HWND entries = ComboInfo(list).hwndList;
    RECT entry{};
    RECT shown{};
    GetClientRect(entries, &shown);
    SendMessageW(entries, LB_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(&entry));
    if (entry.top < shown.top || entry.bottom > shown.bottom) {
        // Scrolled to, as a person scrolls the list to the entry.
        SendMessageW(entries, LB_SETTOPINDEX, WPARAM(index), 0);
        // Measured again, because the scrolling moved the entry: with rows 20 high and 100
        // visible, entry 7 lay at 140 to 160 and now lies at 0 to 20, if enough entries follow it
        // to fill the list.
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
    // No wait is needed: ClickOpenMenuItem returns after its click was delivered, so a menu that
    // still waits has stayed open.
    EXPECT_FALSE(win32::MenuWaiting()) << "the menu stays open";
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    // The steady clock keeps the time limit right when the system's time is changed.
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Delivery and test come before the look at the clock, so even a time limit of zero gives
        // the condition one chance.
        Deliver();
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        // Sleeps until a message comes, but 10 ms at most, so that a condition that changes
        // without a message is seen too. The flag makes it return also for input that is already
        // queued.
        MsgWaitForMultipleObjectsEx(0, nullptr, 10, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
}

} // namespace user
