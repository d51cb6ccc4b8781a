// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Label.h"

#include "toolkit/win32/Native.h"

namespace tk {

// A label answers the mouse (SS_NOTIFY), so that its hint shows.
Label::Label(Form& owner, std::string name, Handle* parent)
    : Control(owner, std::move(name),
              HandleOf(MakeChild(L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_NOTIFY, parent))) {}

std::string Label::Caption() const {
    return FromWide(WindowTextOf(Hwnd(*this)));
}

void Label::SetCaption(const std::string& caption) {
    SetWindowTextW(Hwnd(*this), ToWide(caption).c_str());
}

// A centred static text always breaks its lines at the words.
void Label::ShowAlignment() {
    const LONG_PTR layout = centered_ ? SS_CENTER : wordWrap_ ? SS_LEFT : SS_LEFTNOWORDWRAP;
    const LONG_PTR style = GetWindowLongPtrW(Hwnd(*this), GWL_STYLE);
    SetWindowLongPtrW(Hwnd(*this), GWL_STYLE, (style & ~LONG_PTR(SS_TYPEMASK)) | layout);
    InvalidateRect(Hwnd(*this), nullptr, TRUE);
}

} // namespace tk
