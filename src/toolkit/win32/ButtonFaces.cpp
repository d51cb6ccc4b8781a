// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/win32/ButtonFaces.h"

#include "toolkit/win32/Notifications.h"

#include <memory>
#include <uxtheme.h>
#include <vector>
#include <vssym32.h>

namespace tk {
namespace {
// Draws push buttons in place of the window system: DrawFace makes a button owner-drawn, and its
// draw requests then go to DrawRaised or DrawFlat, which both use DrawContent for glyph and
// caption. NameByGlyph marks a button with a window property; DrawContent reads it through
// NamedByGlyph to leave the window text undrawn, and ShowCaption takes the mark off. TrackHover
// draws nothing and only asks for a repaint when the pointer comes or goes, while DrawFlat looks
// up the pointer's place itself.
constexpr const wchar_t* kNamedByGlyph = L"TarvoNamedByGlyph";

bool Hovered(HWND button) {
    // Asked afresh at each drawing; a window lying over the button at that point makes this false.
    POINT at;
    return GetCursorPos(&at) && WindowFromPoint(at) == button;
}

// The parent's background and, bottom first, the controls beneath the button, drawn as they show
// themselves (WM_PRINTCLIENT): a picture under a flat button shows around its glyph.
void DrawBeneath(HWND button, HDC dc) {
    RECT face;
    GetClientRect(button, &face);
    FillRect(dc, &face, GetSysColorBrush(COLOR_BTNFACE));
    // The fill above needed the button's own coordinates; from here on face is in the parent's, to
    // be compared with the siblings' areas.
    MapWindowPoints(button, GetParent(button), reinterpret_cast<POINT*>(&face), 2);
    std::vector<HWND> beneath;
    for (HWND below = GetWindow(button, GW_HWNDNEXT); below != nullptr;
         below = GetWindow(below, GW_HWNDNEXT)) {
        RECT area;
        RECT common;
        GetWindowRect(below, &area);
        MapWindowPoints(nullptr, GetParent(button), reinterpret_cast<POINT*>(&area), 2);
        if (IsWindowVisible(below) && IntersectRect(&common, &face, &area))
            beneath.push_back(below);
    }
    // GW_HWNDNEXT walks down the z-order, so the list is topmost first and is drawn in reverse for
    // upper controls to cover lower ones.
    for (auto below = beneath.rbegin(); below != beneath.rend(); ++below) {
        POINT origin{0, 0};
        MapWindowPoints(*below, button, &origin, 1);
        POINT previous;
        // Each control paints from its own (0, 0), so the origin moves to where that corner lies
        // in the button: with the control at x 10 and the button at x 30 in the parent, it is -20.
        SetViewportOrgEx(dc, origin.x, origin.y, &previous);
        SendMessageW(*below, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
        SetViewportOrgEx(dc, previous.x, previous.y, nullptr);
    }
}

std::string ShownGlyph(const std::string& glyph, bool disabled, int dpi) {
    const std::string greyed = glyph + "-disabled";
    // Without a "-disabled" picture, a disabled button keeps its ordinary glyph.
    return disabled && PictureBitmap(greyed, dpi) != nullptr ? greyed : glyph;
}

// The glyph and the caption, centred together; moved down and right by shift (at 96 DPI) while the button is
// down.
void DrawContent(const DRAWITEMSTRUCT& item, const std::string& glyph, int shift) {
    const bool disabled = (item.itemState & ODS_DISABLED) != 0;
    const int dpi = DpiOf(item.hwndItem);
    const std::string picture = ShownGlyph(glyph, disabled, dpi);
    const SIZE pictureSize = glyph.empty() ? SIZE{0, 0} : PictureSize(picture, dpi);
    // An undrawn name counts as empty here, so it takes no width and the glyph is centred alone.
    const std::wstring caption = NamedByGlyph(item.hwndItem) ? L"" : WindowTextOf(item.hwndItem);
    HGDIOBJ font =
        SelectObject(item.hDC, reinterpret_cast<HGDIOBJ>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0)));
    SIZE textSize{0, 0};
    GetTextExtentPoint32W(item.hDC, caption.c_str(), int(caption.size()), &textSize);
    const int gap = pictureSize.cx > 0 && textSize.cx > 0 ? Scaled(4, dpi) : 0;
    const int moved = Scaled(shift, dpi);
    // On a face from 0 to 100 with a 16 wide picture, a gap of 4 and a 40 wide text, left is (100
    // - 16 - 4 - 40) / 2 = 20, and the text then starts at 40.
    int left = (item.rcItem.left + item.rcItem.right - pictureSize.cx - gap - textSize.cx) / 2 + moved;
    const int middle = (item.rcItem.top + item.rcItem.bottom) / 2 + moved;
    if (pictureSize.cx > 0) {
        const int top = middle - pictureSize.cy / 2;
        DrawPicture(item.hDC, picture, RECT{left, top, left + pictureSize.cx, top + pictureSize.cy}, dpi);
        left += pictureSize.cx + gap;
    }
    if (!caption.empty()) {
        SetBkMode(item.hDC, TRANSPARENT);
        SetTextColor(item.hDC, GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
        TextOutW(item.hDC, left, middle - textSize.cy / 2, caption.c_str(), int(caption.size()));
    }
    // The DC is lent for this drawing, so its earlier font goes back in.
    SelectObject(item.hDC, font);
}

// The face of the window system's own push buttons: in the visual style where one is on, its corners
// showing what lies beneath the button, else the classic raised edge.
void DrawPushButtonFace(const DRAWITEMSTRUCT& item, bool pushed) {
    RECT face = item.rcItem;
    const HTHEME theme = OpenThemeData(item.hwndItem, L"BUTTON");
    if (theme == nullptr) {
        DrawFrameControl(item.hDC, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
        return;
    }
    // The order decides when several states hold: disabled wins over pushed, and pushed over
    // focused.
    const int state = (item.itemState & ODS_DISABLED) != 0 ? PBS_DISABLED
                      : pushed                             ? PBS_PRESSED
                      : (item.itemState & ODS_FOCUS) != 0  ? PBS_DEFAULTED
                                                           : PBS_NORMAL;
    DrawBeneath(item.hwndItem, item.hDC);
    DrawThemeBackground(theme, item.hDC, BP_PUSHBUTTON, state, &face, nullptr);
    CloseThemeData(theme);
}

void DrawRaised(const DRAWITEMSTRUCT& item, const std::string& glyph) {
    const bool pushed = (item.itemState & ODS_SELECTED) != 0;
    DrawPushButtonFace(item, pushed);
    DrawContent(item, glyph, pushed ? 1 : 0);
    if ((item.itemState & ODS_FOCUS) != 0 && (item.itemState & ODS_NOFOCUSRECT) == 0) {
        RECT focus = item.rcItem;
        const int inset = Scaled(4, DpiOf(item.hwndItem));
        InflateRect(&focus, -inset, -inset);
        DrawFocusRect(item.hDC, &focus);
    }
}

void DrawFlat(const DRAWITEMSTRUCT& item, const std::string& glyph) {
    const bool pushed = (item.itemState & ODS_SELECTED) != 0;
    DrawBeneath(item.hwndItem, item.hDC);
    if (pushed || Hovered(item.hwndItem)) {
        RECT edge = item.rcItem;
        DrawEdge(item.hDC, &edge, pushed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
    }
    DrawContent(item, glyph, pushed ? 1 : 0);
}

} // namespace

void DrawFace(HWND button, ButtonFace face, const std::string& glyph) {
    // FALSE leaves out the redraw here; the InvalidateRect below asks for it once the draw handler
    // is in place.
    SendMessageW(button, BM_SETSTYLE, BS_OWNERDRAW, FALSE);
    OnDrawItem(button, [face, glyph](const DRAWITEMSTRUCT& item) {
        if (face == ButtonFace::Flat)
            DrawFlat(item, glyph);
        else
            DrawRaised(item, glyph);
    });
    InvalidateRect(button, nullptr, FALSE);
}

void NameByGlyph(HWND button, const std::wstring& name) {
    if (!NamedByGlyph(button))
        HookMessages(button, [button](UINT message, WPARAM, LPARAM, LRESULT&) {
            // A window's properties have to be removed before it is gone, and this is the last
            // message it gets.
            if (message == WM_NCDESTROY)
                RemovePropW(button, kNamedByGlyph);
            return false;
        });
    // Only the property's presence counts; the handle serves as a value that is not null.
    SetPropW(button, kNamedByGlyph, button);
    SetWindowTextW(button, name.c_str());
}

bool NamedByGlyph(HWND button) {
    return GetPropW(button, kNamedByGlyph) != nullptr;
}

void ShowCaption(HWND button, const std::wstring& caption) {
    // The mark goes first, so that a repaint caused by the new text already draws it.
    RemovePropW(button, kNamedByGlyph);
    SetWindowTextW(button, caption.c_str());
}

// The face draws what lies beneath it, so the button's own erasing would only flicker.
void TrackHover(HWND button) {
    // Shared, so that copies of the handler keep one and the same flag.
    auto hovered = std::make_shared<bool>(false);
    HookMessages(button, [button, hovered](UINT message, WPARAM, LPARAM, LRESULT& result) {
        switch (message) {
        case WM_ERASEBKGND:
            result = TRUE;
            return true;
        case WM_MOUSEMOVE:
            if (!*hovered) {
                *hovered = true;
                // A request for WM_MOUSELEAVE is good for one leave only, so it is made anew at
                // each entry; the flag keeps further moves from repeating it and the repaint.
                TRACKMOUSEEVENT leave{sizeof(leave), TME_LEAVE, button, 0};
                TrackMouseEvent(&leave);
                InvalidateRect(button, nullptr, FALSE);
            }
            return false;
        case WM_MOUSELEAVE:
            *hovered = false;
            InvalidateRect(button, nullptr, FALSE);
            return false;
        default:
            return false;
        }
    });
}

} // namespace tk
