// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/GroupBox.h"

#include "toolkit/win32/Native.h"

#include <commctrl.h>

namespace tk {
namespace {

// The frame of a group draws no background of its own inside. A themed control in it has the group draw
// the background under it into the control's own device context; the group then selects its own font
// there, which the control would go on to write its caption in: the context is handed back as it came.
void FillBackground(HWND group) {
    HookMessages(group, [group](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        const auto context = reinterpret_cast<HDC>(wParam);
        if (message == WM_PRINTCLIENT) {
            const int saved = SaveDC(context);
            result = DefSubclassProc(group, message, wParam, lParam);
            RestoreDC(context, saved);
            return true;
        }
        if (message != WM_ERASEBKGND)
            return false;
        RECT inside;
        GetClientRect(group, &inside);
        FillRect(context, &inside, GetSysColorBrush(COLOR_BTNFACE));
        result = TRUE;
        return true;
    });
}

} // namespace

// The group's controls are its children, so their places are relative to its top left corner, and it
// hands their notifications back to them.
GroupBox::GroupBox(Form& owner, std::string name, Handle* parent)
    : Control(owner, std::move(name), HandleOf(MakeChild(L"BUTTON", BS_GROUPBOX | WS_CLIPCHILDREN, parent))) {
    ReflectNotifications(Hwnd(*this));
    FillBackground(Hwnd(*this));
}

std::string GroupBox::Caption() const {
    return FromWide(WindowTextOf(Hwnd(*this)));
}

void GroupBox::SetCaption(const std::string& caption) {
    SetWindowTextW(Hwnd(*this), ToWide(caption).c_str());
}

} // namespace tk
