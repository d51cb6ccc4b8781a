// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Image.h"

#include "toolkit/win32/ContextMenu.h"
#include "toolkit/win32/Native.h"

namespace tk {
namespace {

void DrawStretched(HWND image, HDC dc, const std::string& picture) {
    RECT area;
    GetClientRect(image, &area);
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
    DrawPicture(dc, picture, area, DpiOf(image));
}

// The picture is drawn on the screen and also where a flat button above it shows it (WM_PRINTCLIENT).
void PaintPicture(HWND image, const std::string& picture) {
    HookMessages(image, [image, picture](UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
        switch (message) {
        case WM_ERASEBKGND:
            result = TRUE;
            return true;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            DrawStretched(image, BeginPaint(image, &paint), picture);
            EndPaint(image, &paint);
            return true;
        }
        case WM_PRINTCLIENT:
            DrawStretched(image, reinterpret_cast<HDC>(wParam), picture);
            return true;
        default:
            return false;
        }
    });
}

} // namespace

// The picture answers the mouse (SS_NOTIFY) for its menu and the window's move.
Image::Image(Form& owner, std::string name, Handle* parent)
    : Control(owner, std::move(name), HandleOf(MakeChild(L"STATIC", SS_NOTIFY, parent))) {}

void Image::SetPicture(const std::string& picture) {
    PaintPicture(Hwnd(*this), picture);
    InvalidateRect(Hwnd(*this), nullptr, FALSE);
}

void Image::SetPopupMenu(PopupMenu& menu) {
    OpenOnContextMenu(Hwnd(*this), [&menu] { return &menu; });
}

// A press on the picture is a press on the window's caption, which the system moves the window by.
void Image::SetMovesWindow() {
    HWND image = Hwnd(*this);
    HookMessages(image, [image](UINT message, WPARAM, LPARAM, LRESULT&) {
        if (message != WM_LBUTTONDOWN)
            return false;
        ReleaseCapture();
        SendMessageW(GetAncestor(image, GA_ROOT), WM_NCLBUTTONDOWN, HTCAPTION, LPARAM(GetMessagePos()));
        return true;
    });
}

} // namespace tk
