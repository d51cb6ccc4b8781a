// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/shared/LayoutPlacing.h"

#include "toolkit/win32/Native.h"

#include <algorithm>
#include <map>
#include <optional>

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

// What a kind draws around its caption at a DPI: the check mark of a box, the sunken frame of a field and
// the button of a list, the raised frame of a button.
SIZE FrameOf(Kind kind, int dpi) {
    const int edgeX = SystemMetric(SM_CXEDGE, dpi);
    const int edgeY = SystemMetric(SM_CYEDGE, dpi);
    switch (kind) {
    case Kind::Label:
        return {0, 0};
    case Kind::CheckBox:
    case Kind::RadioButton:
        return {SystemMetric(SM_CXMENUCHECK, dpi) + 2 * edgeX, 2 * edgeY};
    case Kind::Edit:
        return {4 * edgeX, 4 * edgeY};
    case Kind::ComboBox:
        return {4 * edgeX + SystemMetric(SM_CXVSCROLL, dpi), 4 * edgeY};
    default:
        return {8 * edgeX, 5 * edgeY};
    }
}

// The size in pixels that a control of the kind needs for the caption in its font.
SIZE NaturalPixels(HWND control, Kind kind, const std::string& caption) {
    const int dpi = DpiOf(control);
    const SIZE text = CaptionExtent(FontOfWindow(control), caption);
    const SIZE frame = FrameOf(kind, dpi);
    const LONG height = text.cy + frame.cy;
    if (kind == Kind::CheckBox || kind == Kind::RadioButton)
        return {text.cx + frame.cx, std::max(height, LONG(SystemMetric(SM_CYMENUCHECK, dpi)))};
    return {text.cx + frame.cx, height};
}

// A control's place at 96 DPI; a side the layout gave as the caption's is measured again.
struct Place {
    RECT bounds{};
    Kind kind = Kind::Label;
    std::string caption;
    bool naturalWidth = false;
    bool naturalHeight = false;
};

std::map<const Control*, Place>& Places() {
    static std::map<const Control*, Place> places;
    return places;
}

// The caption that the layout measured a control for, until it places the control (see Place in
// shared/Layout.cpp); a place given otherwise is kept as it is.
std::map<const Control*, Place>& Measured() {
    static std::map<const Control*, Place> measured;
    return measured;
}

void Apply(const Control& control, const RECT& bounds) {
    const int dpi = DpiOf(Hwnd(control));
    SetWindowPos(Hwnd(control), nullptr, Scaled(bounds.left, dpi), Scaled(bounds.top, dpi),
                 Scaled(bounds.right - bounds.left, dpi), Scaled(bounds.bottom - bounds.top, dpi),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// The layout measures the control for its caption, and places it next.
void KeepNaturalSize(const Control& control, const ControlRow& row) {
    Place& measured = Measured()[&control];
    measured.kind = row.kind;
    measured.caption = row.caption;
    measured.naturalWidth = row.width < 0;
    measured.naturalHeight = row.height < 0;
}

} // namespace

void SetLayoutFont(Control& control, const FontChoice& font) {
    HFONT made = FontOf(font, DpiOf(Hwnd(control)));
    if (FontOfWindow(Hwnd(control)) != made)
        SendMessageW(Hwnd(control), WM_SETFONT, reinterpret_cast<WPARAM>(made), TRUE);
}

NaturalSize NaturalSizeOf(const Control& control, const ControlRow& row) {
    KeepNaturalSize(control, row);
    const SIZE pixels = NaturalPixels(Hwnd(control), row.kind, row.caption);
    const int dpi = DpiOf(Hwnd(control));
    return {Unscaled(int(pixels.cx), dpi), Unscaled(int(pixels.cy), dpi)};
}

void PlaceAtDpi(const Control& control, int left, int top, int width, int height) {
    Place place;
    if (const auto measured = Measured().extract(&control))
        place = std::move(measured.mapped());
    place.bounds = {left, top, left + width, top + height};
    Apply(control, place.bounds);
    Places()[&control] = std::move(place);
}

// A side sized to the caption takes the caption's size in the new font.
void PlaceAgain(const Control& control) {
    const auto found = Places().find(&control);
    if (found == Places().end())
        return;
    Place& place = found->second;
    if (place.naturalWidth || place.naturalHeight) {
        const SIZE pixels = NaturalPixels(Hwnd(control), place.kind, place.caption);
        const int dpi = DpiOf(Hwnd(control));
        if (place.naturalWidth)
            place.bounds.right = place.bounds.left + Unscaled(int(pixels.cx), dpi);
        if (place.naturalHeight)
            place.bounds.bottom = place.bounds.top + Unscaled(int(pixels.cy), dpi);
    }
    Apply(control, place.bounds);
}

void ForgetPlace(const Control& control) {
    Places().erase(&control);
    Measured().erase(&control);
}

} // namespace tk
