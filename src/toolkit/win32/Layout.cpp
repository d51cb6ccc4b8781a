// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/shared/LayoutPlacing.h"

#include "toolkit/win32/Native.h"

#include <algorithm>

namespace tk {
namespace {

// The caption's size in the font, each line of it; an empty caption is one line high.
SIZE CaptionExtent(HFONT font, const std::string& caption) {
    HDC context = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(context, font);
    const std::wstring text = ToWide(caption);
    TEXTMETRICW metrics{};
    GetTextMetricsW(context, &metrics);
    RECT bounds{0, 0, 0, 0};
    DrawTextW(context, text.c_str(), int(text.size()), &bounds, DT_CALCRECT | DT_NOCLIP | DT_NOPREFIX);
    SelectObject(context, previous);
    ReleaseDC(nullptr, context);
    return {bounds.right - bounds.left, std::max(bounds.bottom - bounds.top, LONG(metrics.tmHeight))};
}

// What a kind draws around its caption: the check mark of a box, the sunken frame of a field and the
// button of a list, the raised frame of a button.
SIZE FrameOf(Kind kind) {
    const int edgeX = GetSystemMetrics(SM_CXEDGE);
    const int edgeY = GetSystemMetrics(SM_CYEDGE);
    switch (kind) {
    case Kind::Label:
        return {0, 0};
    case Kind::CheckBox:
    case Kind::RadioButton:
        return {GetSystemMetrics(SM_CXMENUCHECK) + 2 * edgeX, 2 * edgeY};
    case Kind::Edit:
        return {4 * edgeX, 4 * edgeY};
    case Kind::ComboBox:
        return {4 * edgeX + GetSystemMetrics(SM_CXVSCROLL), 4 * edgeY};
    default:
        return {8 * edgeX, 5 * edgeY};
    }
}

} // namespace

void SetLayoutFont(Control& control, const FontChoice& font) {
    HFONT made = FontOf(font);
    if (FontOfWindow(Hwnd(control)) != made)
        SendMessageW(Hwnd(control), WM_SETFONT, reinterpret_cast<WPARAM>(made), TRUE);
}

NaturalSize NaturalSizeOf(const Control& control, const ControlRow& row) {
    const SIZE caption = CaptionExtent(FontOfWindow(Hwnd(control)), row.caption);
    const SIZE frame = FrameOf(row.kind);
    const int height = caption.cy + frame.cy;
    if (row.kind == Kind::CheckBox || row.kind == Kind::RadioButton)
        return {int(caption.cx + frame.cx), std::max(height, GetSystemMetrics(SM_CYMENUCHECK))};
    return {int(caption.cx + frame.cx), height};
}

} // namespace tk
