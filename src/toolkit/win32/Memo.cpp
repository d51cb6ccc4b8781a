// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Memo.h"

#include "toolkit/win32/Native.h"
#include "toolkit/win32/SelectAll.h"

namespace tk {
namespace {

// A read-only edit asks for the colours of a static text; the memo keeps those of a text to read.
void ShowAsText(HWND memo) {
    HookMessages(memo, [](UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
        if (message != kReflected + WM_CTLCOLORSTATIC)
            return false;
        auto dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        result = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
        return true;
    });
}

} // namespace

Memo::Memo(Form& owner, std::string name, Handle* parent)
    : Control(owner, std::move(name),
              HandleOf(MakeChild(L"EDIT",
                                 ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL | ES_AUTOVSCROLL | WS_HSCROLL |
                                     WS_VSCROLL | WS_TABSTOP,
                                 parent, WS_EX_CLIENTEDGE))) {
    SendMessageW(Hwnd(*this), EM_SETLIMITTEXT, 0, 0);
    ShowAsText(Hwnd(*this));
    SelectAllOnCtrlA(Hwnd(*this));
}

// The lines keep their bytes: what is shown of them is only their picture.
void Memo::SetLines(const std::vector<std::string>& lines) {
    lines_ = lines;
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i > 0 ? "\r\n" : "") + lines[i];
    SetWindowTextW(Hwnd(*this), ToWide(text).c_str());
}

} // namespace tk
