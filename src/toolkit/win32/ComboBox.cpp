// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/ComboBox.h"

#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/KeyRouting.h"
#include "toolkit/win32/ContextMenu.h"
#include "toolkit/win32/Native.h"
#include "toolkit/win32/Notifications.h"
#include "toolkit/win32/ProgramChange.h"
#include "toolkit/win32/SelectAll.h"
#include "toolkit/win32/TypingLimit.h"

#include <algorithm>
#include <commctrl.h>
#include <memory>
#include <utility>

namespace tk {
namespace {

// The bits of a list's style that make it pick-only (CBS_DROPDOWNLIST) or editable (CBS_DROPDOWN).
constexpr LONG_PTR kListKind = CBS_SIMPLE | CBS_DROPDOWN | CBS_DROPDOWNLIST;
constexpr int kShownEntries = 12;
// Posted to a list by the reports of a choice that the user made in it.
constexpr UINT kChoiceMade = WM_APP + 0x0E00;

LONG_PTR ListKind(bool editable) {
    return editable ? CBS_DROPDOWN : CBS_DROPDOWNLIST;
}

// A list starts pick-only.
HWND MakeList(Handle* parent, const FontChoice* font) {
    HWND list =
        MakeChild(WC_COMBOBOXW, DWORD(ListKind(false)) | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, parent);
    if (font != nullptr)
        SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(*font, DpiOf(Hwnd(parent)))), FALSE);
    SendMessageW(list, CB_SETMINVISIBLE, kShownEntries, 0);
    return list;
}

// A list's kind is part of what the system makes it with, so a list of the other kind is made in its
// place: on the same parent with the same id, bounds, drop-down height and font, just below it in the
// z-order, which is the place in the tab order that it takes once the old one is gone. An editable list's
// text has no length limit (CB_LIMITTEXT 0).
HWND MakeInPlace(HWND old, bool editable) {
    HWND parent = GetParent(old);
    RECT field;
    GetWindowRect(old, &field);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&field), 2);
    RECT dropped;
    SendMessageW(old, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    const LONG_PTR style = (GetWindowLongPtrW(old, GWL_STYLE) & ~kListKind) | ListKind(editable);
    HWND made =
        CreateWindowExW(DWORD(GetWindowLongPtrW(old, GWL_EXSTYLE)), WC_COMBOBOXW, L"", DWORD(style),
                        field.left, field.top, field.right - field.left, dropped.bottom - dropped.top, parent,
                        reinterpret_cast<HMENU>(INT_PTR(GetDlgCtrlID(old))), Instance(), nullptr);
    SetWindowPos(made, old, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessageW(made, WM_SETFONT, SendMessageW(old, WM_GETFONT, 0, 0), FALSE);
    SendMessageW(made, CB_SETMINVISIBLE, kShownEntries, 0);
    SendMessageW(made, CB_LIMITTEXT, 0, 0);
    return made;
}

void InsertEntry(HWND list, int index, const std::string& text) {
    SendMessageW(list, CB_INSERTSTRING, WPARAM(index), reinterpret_cast<LPARAM>(ToWide(text).c_str()));
}

int WidestEntry(HWND list) {
    HDC dc = GetDC(list);
    HGDIOBJ font = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(list, WM_GETFONT, 0, 0)));
    LONG widest = 0;
    const auto count = int(SendMessageW(list, CB_GETCOUNT, 0, 0));
    for (int index = 0; index < count; ++index) {
        std::wstring text(std::size_t(SendMessageW(list, CB_GETLBTEXTLEN, WPARAM(index), 0)) + 1, L'\0');
        text.resize(std::size_t(
            SendMessageW(list, CB_GETLBTEXT, WPARAM(index), reinterpret_cast<LPARAM>(text.data()))));
        SIZE size{0, 0};
        GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &size);
        widest = std::max(widest, size.cx);
    }
    SelectObject(dc, font);
    ReleaseDC(list, dc);
    return int(widest);
}

// The open list shows up to kShownEntries entries, and each entry whole, however wide the list is. The
// height asked of a list is that of its field with the open list below it.
void FitDropDown(HWND list) {
    const auto count = int(SendMessageW(list, CB_GETCOUNT, 0, 0));
    const auto entryHeight = int(SendMessageW(list, CB_GETITEMHEIGHT, 0, 0));
    RECT field;
    GetWindowRect(list, &field);
    SetWindowPos(list, nullptr, 0, 0, field.right - field.left,
                 field.bottom - field.top + std::clamp(count, 1, kShownEntries) * entryHeight + 2,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const int dpi = DpiOf(list);
    const int scrollBar = count > kShownEntries ? SystemMetric(SM_CXVSCROLL, dpi) : 0;
    SendMessageW(list, CB_SETDROPPEDWIDTH, WidestEntry(list) + 4 * SystemMetric(SM_CXEDGE, dpi) + scrollBar,
                 0);
}

HWND FocusAfter(const Form& form, const Control& list) {
    const Control* active = form.ActiveControl();
    return Hwnd(active != nullptr ? *active : list);
}

} // namespace

ComboBox::ComboBox(Form& owner, std::string name, Handle* parent, const FontChoice* font)
    : Control(owner, std::move(name), HandleOf(MakeList(parent, font))) {
    ConnectList();
    RouteEntryKeys(*this);
}

// A choice from the open list ends it (CBN_SELENDOK), also the choice of the entry selected already; a key
// in the closed list changes the selection at once (CBN_SELCHANGE), which the list may also report as an
// end. The list tells of one choice in several of these, and only while the list is open its changes of
// selection are the user's browsing, no choice. So the reports of one choice, which the list sends while
// it answers the user's one click or key, are taken together: the change handler runs once for them, on
// the message they post, when the list has done with them.
void ComboBox::ConnectList() {
    HWND list = Hwnd(*this);
    auto reported = std::make_shared<bool>(false);
    const auto report = [list, reported] {
        if (!std::exchange(*reported, true))
            PostMessageW(list, kChoiceMade, 0, 0);
    };
    HookMessages(list, [this, reported](UINT message, WPARAM, LPARAM, LRESULT&) {
        if (message != kChoiceMade)
            return false;
        *reported = false;
        FollowSelection();
        Application::Instance().RunHandler(OnChange);
        return true;
    });
    OnCommand(list, CBN_SELENDOK, report);
    OnCommand(list, CBN_SELCHANGE, [list, report] {
        if (SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0) == 0)
            report();
    });
    OnCommand(list, CBN_DROPDOWN, [this, list] {
        Application::Instance().RunHandler(OnDropDown);
        FitDropDown(list);
    });
    OnCommand(list, CBN_EDITCHANGE, [this, list] {
        if (!ProgramChange::Of(list))
            Application::Instance().RunHandler(OnChange);
    });
    OpenOnContextMenu(list, [this] { return popup_; });
}

void ComboBox::ConnectEditor() {
    HWND editor = EditOf(*this);
    SelectAllOnCtrlA(editor);
    if (maxTextBytes_ != 0)
        LimitStoredBytes(editor, maxTextBytes_);
    OpenOnContextMenu(editor, [this] { return popup_; });
}

// Emptying an editable list empties its editor too, which the list reports as typing.
void ComboBox::ShowEntries() {
    const ProgramChange change(Hwnd(*this));
    SendMessageW(Hwnd(*this), CB_RESETCONTENT, 0, 0);
    for (const std::string& item : items_)
        InsertEntry(Hwnd(*this), -1, item);
}

void ComboBox::ShowAdded() {
    InsertEntry(Hwnd(*this), -1, items_.back());
}

void ComboBox::ShowRemoved(int index) {
    SendMessageW(Hwnd(*this), CB_DELETESTRING, WPARAM(index), 0);
}

void ComboBox::ShowChanged(int index) {
    const ProgramChange change(Hwnd(*this));
    const int selected = ShownIndex();
    SendMessageW(Hwnd(*this), CB_DELETESTRING, WPARAM(index), 0);
    InsertEntry(Hwnd(*this), index, items_[size_t(index)]);
    if (selected == index)
        SendMessageW(Hwnd(*this), CB_SETCURSEL, WPARAM(index), 0);
}

int ComboBox::ShownIndex() const {
    return int(SendMessageW(Hwnd(*this), CB_GETCURSEL, 0, 0));
}

void ComboBox::ShowIndex(int index) {
    const ProgramChange change(Hwnd(*this));
    SendMessageW(Hwnd(*this), CB_SETCURSEL, WPARAM(index), 0);
}

std::string ComboBox::EditedText() const {
    return ShownText(editorText_).BytesOf(WindowTextOf(Hwnd(*this)));
}

void ComboBox::ShowEditorText(const std::string& text) {
    const ProgramChange change(Hwnd(*this));
    SetWindowTextW(Hwnd(*this), ToWide(text).c_str());
}

// The new list takes the old one's place, its entries, selection, hooks and tool tip before the old one
// goes. The window focus that the old one holds goes where its form has the focus: to the new list, or to
// the control that the focus is moving to when the list switches in its exit handler.
void ComboBox::ShowEditable(bool editable) {
    HWND old = Hwnd(*this);
    const int selected = ShownIndex();
    const bool focused = GetFocus() == old || IsChild(old, GetFocus());
    HWND made = MakeInPlace(old, editable);
    SetControlOf(old, nullptr);
    SetControlOf(made, this);
    ReplaceWidget(HandleOf(made));
    ShowEntries();
    ShowIndex(selected);
    ConnectList();
    if (editable)
        ConnectEditor();
    RouteEntryKeys(*this);
    if (focused)
        ::SetFocus(FocusAfter(Owner(), *this));
    DestroyWindow(old);
    RefreshToolTip();
}

bool ComboBox::Editable() const {
    return (GetWindowLongPtrW(Hwnd(*this), GWL_STYLE) & kListKind) == CBS_DROPDOWN;
}

HWND EditOf(const ComboBox& list) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    return list.Editable() && GetComboBoxInfo(Hwnd(list), &info) ? info.hwndItem : nullptr;
}

} // namespace tk
