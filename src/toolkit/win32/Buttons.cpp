// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Buttons.h"

#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/win32/ButtonFaces.h"
#include "toolkit/win32/Native.h"
#include "toolkit/win32/Notifications.h"

#include <map>
#include <windowsx.h>

namespace tk {
namespace {

bool PointInside(HWND button, LPARAM at) {
    RECT client;
    GetClientRect(button, &client);
    return PtInRect(&client, POINT{GET_X_LPARAM(at), GET_Y_LPARAM(at)}) != FALSE;
}

// Tells the parent of the click, as the button's own procedure does.
void NotifyClicked(HWND button) {
    SendMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

// A flat button is pressed and released with the mouse alone: the focus stays where it was.
void PressWithoutFocus(HWND button) {
    HookMessages(button, [button](UINT message, WPARAM, LPARAM lParam, LRESULT&) {
        switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            SetCapture(button);
            SendMessageW(button, BM_SETSTATE, TRUE, 0);
            return true;
        case WM_MOUSEMOVE:
            if (GetCapture() == button)
                SendMessageW(button, BM_SETSTATE, PointInside(button, lParam), 0);
            return false;
        case WM_LBUTTONUP:
            if (GetCapture() == button) {
                ReleaseCapture();
                if (PointInside(button, lParam))
                    NotifyClicked(button);
            }
            return true;
        case WM_CAPTURECHANGED:
            SendMessageW(button, BM_SETSTATE, FALSE, 0);
            return true;
        default:
            return false;
        }
    });
}

// Enter on a focused button clicks it, as Space does. A button of no size is a focus sink that the user
// never sees focused: Enter there goes on to the window, which presses its default button.
void ClickOnEnter(Button& button) {
    HookMessages(Hwnd(button), [&button](UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
        if (message != kPreviewKey)
            return false;
        const MSG& key = *reinterpret_cast<const MSG*>(lParam);
        RECT client;
        GetClientRect(Hwnd(button), &client);
        if (key.message != WM_KEYDOWN || key.wParam != VK_RETURN || IsRectEmpty(&client) || !button.Enabled())
            return false;
        Application::Instance().RunHandler([&button] { button.Click(); });
        result = TRUE;
        return true;
    });
}

// What a screen reader calls a button that shows a built-in picture alone: the word the picture shows, or
// what the picture is of; "" for a picture of no name.
std::wstring NameOfPicture(const std::string& picture) {
    static const std::map<std::string, std::wstring> names{
        {"launch", L"LAUNCH!"},
        {"quakespy", L"QUAKESPY"},
        {"close", L"CLOSE"},
        {"tools", L"Tools"},
        {"folder", L"Browse"},
        {"new-config", L"New config"},
        {"delete-config", L"Delete config"},
    };
    const auto found = names.find(picture);
    return found != names.end() ? found->second : L"";
}

} // namespace

Button::Button(Form& owner, std::string name, Handle* parent)
    : Button(owner, std::move(name),
             Made{HandleOf(MakeChild(L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, parent))}) {}

// A click whose move of the focus here the field that had it refused does not happen; a flat button
// moves no focus.
Button::Button(Form& owner, std::string name, Made button) : Control(owner, std::move(name), button.handle) {
    OnCommand(Hwnd(*this), BN_CLICKED, [this] {
        if (dynamic_cast<SpeedButton*>(this) == nullptr && Owner().FocusHeldByRefusal())
            return;
        Application::Instance().RunHandler([this] { Click(); });
    });
    ClickOnEnter(*this);
}

std::string Button::Caption() const {
    return NamedByGlyph(Hwnd(*this)) ? "" : FromWide(WindowTextOf(Hwnd(*this)));
}

void Button::SetCaption(const std::string& caption) {
    ShowCaption(Hwnd(*this), ToWide(caption));
}

// A button without a caption is named by its picture.
void Button::SetGlyph(const std::string& picture) {
    const bool flat = dynamic_cast<SpeedButton*>(this) != nullptr;
    DrawFace(Hwnd(*this), flat ? ButtonFace::Flat : ButtonFace::Raised, picture);
    if (Caption().empty())
        NameByGlyph(Hwnd(*this), NameOfPicture(picture));
}

SpeedButton::SpeedButton(Form& owner, std::string name, Handle* parent)
    : Button(owner, std::move(name), Made{HandleOf(MakeChild(L"BUTTON", BS_OWNERDRAW, parent))}) {
    PressWithoutFocus(Hwnd(*this));
    TrackHover(Hwnd(*this));
    DrawFace(Hwnd(*this), ButtonFace::Flat, "");
}

} // namespace tk
