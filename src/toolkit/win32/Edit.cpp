// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Edit.h"

#include "toolkit/Application.h"
#include "toolkit/win32/Native.h"
#include "toolkit/win32/Notifications.h"
#include "toolkit/win32/ProgramChange.h"
#include "toolkit/win32/SelectAll.h"

namespace tk {
namespace {

// Asks an edit that was resized to show its start once the resize is done.
constexpr UINT kShowStartAfterResize = WM_APP + 0x0D00;

void ScrollToStart(HWND edit) {
    SendMessageW(edit, EM_SETSEL, 0, 0);
    SendMessageW(edit, EM_SCROLLCARET, 0, 0);
}

// An edit scrolls to keep the caret in view; one sized after its text was set (a layout's fields are) would
// go on showing the text's end. Unless the user is in it, it shows the start of its text instead.
void ShowStartAfterResize(HWND edit) {
    HookMessages(edit, [edit](UINT message, WPARAM, LPARAM, LRESULT& result) {
        if (message == WM_SIZE && GetFocus() != edit)
            PostMessageW(edit, kShowStartAfterResize, 0, 0);
        if (message != kShowStartAfterResize)
            return false;
        if (GetFocus() != edit)
            ScrollToStart(edit);
        result = 0;
        return true;
    });
}

} // namespace

// The edit holds a line of any length (a limit of 0).
Edit::Edit(Form& owner, std::string name, Handle* parent)
    : Control(owner, std::move(name),
              HandleOf(MakeChild(L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, parent, WS_EX_CLIENTEDGE))) {
    SendMessageW(Hwnd(*this), EM_SETLIMITTEXT, 0, 0);
    SelectAllOnCtrlA(Hwnd(*this));
    ShowStartAfterResize(Hwnd(*this));
    OnCommand(Hwnd(*this), EN_CHANGE, [this] {
        if (!ProgramChange::Of(Hwnd(*this)))
            Application::Instance().RunHandler(OnChange);
    });
}

std::string Edit::Text() const {
    return ShownText(setText_).BytesOf(WindowTextOf(Hwnd(*this)));
}

// The caret goes to the end of the new text, where typing goes on. A start asked for by a resize before it is
// not shown any more: the text set last decides.
void Edit::ShowText(const std::string& text) {
    const ProgramChange change(Hwnd(*this));
    MSG resized;
    PeekMessageW(&resized, Hwnd(*this), kShowStartAfterResize, kShowStartAfterResize, PM_REMOVE);
    SetWindowTextW(Hwnd(*this), ToWide(text).c_str());
    const int end = GetWindowTextLengthW(Hwnd(*this));
    SendMessageW(Hwnd(*this), EM_SETSEL, WPARAM(end), LPARAM(end));
}

bool Edit::Editing() const {
    return GetFocus() == Hwnd(*this);
}

// The start comes back into view when the user leaves the edit. The window may lose the focus after this
// control is gone, as its form closes.
void Edit::ShowAsPath() {
    path_ = true;
    OnCommand(Hwnd(*this), EN_CHANGE, [this] {
        if (!ProgramChange::Of(Hwnd(*this)))
            RefreshToolTip();
    });
    HookMessages(Hwnd(*this), [edit = Hwnd(*this)](UINT message, WPARAM, LPARAM, LRESULT&) {
        if (message == WM_KILLFOCUS)
            ScrollToStart(edit);
        return false;
    });
    RefreshToolTip();
    ShowStart();
}

void Edit::ShowStart() {
    ScrollToStart(Hwnd(*this));
}

} // namespace tk
