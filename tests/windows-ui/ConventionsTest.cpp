// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows as Windows' own conventions have them: Tab stops once at a group of radio buttons
// and the arrows move in it, the picture buttons are named for screen readers, the fields share one font,
// every caption of a box and every hint shows whole in the font that stands in for MS Sans Serif, and a
// bitmap button has the face of the system's push buttons.
#include "support/OpenSettings.h"
#include "support/win32/ControlWindows.h"
#include "support/win32/RealInput.h"
#include "toolkit/Buttons.h"
#include "toolkit/Edit.h"
#include "toolkit/Form.h"
#include "toolkit/win32/Native.h"

#include <chrono>
#include <commctrl.h>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The program with the shipped catalogue, its settings window opened from the start window.
class Conventions : public ::testing::Test {
protected:
    Conventions() {
        WriteBytes(program.dir.File("Tarvo.ini"), ReadBytes(TARVO_RESOURCES "/Tarvo.ini"));
        program.Start();
        f = program.formMain;
        start = program.dlgStart.get();
    }

    // A key pressed where the focus is.
    static void Press(UINT key, unsigned modifiers = user::win32::kNoModifier) {
        user::win32::PressKey(GetFocus(), key, modifiers, key != VK_TAB);
    }

    Program program;
    TformMain* f;
    TdlgStart* start;
};

using user::win32::ChildrenOf;

bool IsBox(HWND window) {
    wchar_t kind[16] = {};
    GetClassNameW(window, kind, 16);
    const LONG_PTR type = GetWindowLongPtrW(window, GWL_STYLE) & BS_TYPEMASK;
    return lstrcmpiW(kind, L"Button") == 0 && (type == BS_AUTOCHECKBOX || type == BS_AUTORADIOBUTTON);
}

// How many pixels of the window's drawing, as it prints itself into a picture of its size, are of the
// text's colour.
int TextPixels(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    HDC screen = GetDC(window);
    HDC copy = CreateCompatibleDC(screen);
    HBITMAP picture = CreateCompatibleBitmap(screen, client.right, client.bottom);
    HGDIOBJ previous = SelectObject(copy, picture);
    FillRect(copy, &client, GetSysColorBrush(COLOR_BTNFACE));
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(copy), PRF_CLIENT);
    int pixels = 0;
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x)
            pixels += GetPixel(copy, x, y) == GetSysColor(COLOR_BTNTEXT);
    SelectObject(copy, previous);
    DeleteObject(picture);
    DeleteDC(copy);
    ReleaseDC(window, screen);
    return pixels;
}

// How many pixels of the rectangle of the screen, or of the picture, are of the colour.
int PixelsOf(HDC context, const RECT& area, COLORREF colour) {
    int pixels = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            pixels += GetPixel(context, x, y) == colour;
    return pixels;
}

// How many pixels of the tip's text colour the text has, drawn in the tip's font with room to spare.
int TipTextPixels(HWND tips, const std::wstring& text) {
    HDC screen = GetDC(nullptr);
    HDC copy = CreateCompatibleDC(screen);
    HGDIOBJ font = SelectObject(copy, reinterpret_cast<HGDIOBJ>(SendMessageW(tips, WM_GETFONT, 0, 0)));
    RECT measured{0, 0, 0, 0};
    DrawTextW(copy, text.c_str(), int(text.size()), &measured, DT_CALCRECT | DT_NOPREFIX);
    const RECT room{0, 0, 2 * measured.right + 20, measured.bottom + 20};
    HBITMAP picture = CreateCompatibleBitmap(screen, room.right, room.bottom);
    HGDIOBJ previous = SelectObject(copy, picture);
    FillRect(copy, &room, GetSysColorBrush(COLOR_INFOBK));
    SetBkMode(copy, TRANSPARENT);
    SetTextColor(copy, GetSysColor(COLOR_INFOTEXT));
    RECT at{10, 10, room.right, room.bottom};
    DrawTextW(copy, text.c_str(), int(text.size()), &at, DT_NOPREFIX);
    const int pixels = PixelsOf(copy, room, GetSysColor(COLOR_INFOTEXT));
    SelectObject(copy, font);
    SelectObject(copy, previous);
    DeleteObject(picture);
    DeleteDC(copy);
    ReleaseDC(nullptr, screen);
    return pixels;
}

struct ShownTip {
    std::wstring text;
    int pixels = -1; // of the text's colour; -1 when no tip showed
};

// The control's tool tip as the screen shows it when the mouse rests on the control.
ShownTip TipOf(const tk::Form& form, HWND control) {
    const HWND tips = tk::ToolTipsOf(form);
    const POINT inside{4, 4};
    POINT onScreen = inside;
    ClientToScreen(control, &onScreen);
    SetCursorPos(onScreen.x, onScreen.y);
    PostMessageW(control, WM_MOUSEMOVE, 0, MAKELPARAM(inside.x, inside.y));
    if (!user::WaitUntil([tips] { return IsWindowVisible(tips) != FALSE; }, std::chrono::seconds(3)))
        return {};
    ShownTip shown;
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    wchar_t text[4096] = {};
    if (SendMessageW(tips, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&tool))) {
        tool.lpszText = text;
        SendMessageW(tips, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
    }
    shown.text = text;
    RECT area{};
    GetWindowRect(tips, &area);
    HDC screen = GetDC(nullptr);
    shown.pixels = PixelsOf(screen, area, GetSysColor(COLOR_INFOTEXT));
    ReleaseDC(nullptr, screen);
    SendMessageW(tips, TTM_POP, 0, 0);
    return shown;
}

// The window's pixels as the screen shows them, row by row.
std::vector<COLORREF> ShownPixels(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    RECT client{};
    GetClientRect(window, &client);
    HDC screen = GetDC(window);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x)
            pixels.push_back(GetPixel(screen, x, y));
    ReleaseDC(window, screen);
    return pixels;
}

TEST_F(Conventions, TabStopsOnceAtTheHudPairAndTheArrowsMoveTheChoiceInIt) {
    ASSERT_TRUE(OpenSettings(program));
    user::ClickTab(*f->PageControl1, *f->tsQuake);
    ASSERT_TRUE(f->rbtnlHUD->Checked());
    f->chbStatus->SetFocus();
    Press(VK_TAB);
    EXPECT_TRUE(user::SeesFocus(*f->rbtnlHUD)) << "Tab comes to the checked one";
    Press(VK_TAB);
    EXPECT_TRUE(user::SeesFocus(*f->edtPushLat)) << "and goes on past the pair";
    Press(VK_TAB, user::win32::kShift);
    EXPECT_TRUE(user::SeesFocus(*f->rbtnlHUD));

    Press(VK_DOWN);
    EXPECT_TRUE(user::SeesFocus(*f->rbtnrHUD));
    EXPECT_TRUE(f->rbtnrHUD->Checked()) << "the arrow moves the choice";
    EXPECT_FALSE(f->rbtnlHUD->Checked());
    Press(VK_TAB, user::win32::kShift);
    EXPECT_TRUE(user::SeesFocus(*f->chbStatus)) << "Shift+Tab leaves the pair at once";
    Press(VK_TAB);
    EXPECT_TRUE(user::SeesFocus(*f->rbtnrHUD)) << "Tab comes to the one checked now";

    Press(VK_DOWN);
    EXPECT_TRUE(user::SeesFocus(*f->rbtnlHUD)) << "the arrows go round";
    EXPECT_TRUE(f->rbtnlHUD->Checked());
    Press(VK_UP);
    EXPECT_TRUE(user::SeesFocus(*f->rbtnrHUD));
    EXPECT_TRUE(f->rbtnrHUD->Checked());
    EXPECT_FALSE(f->rbtnlHUD->Checked());
}

// A screen reader says a button's window text; the pictures show it already, so it is not drawn again.
TEST_F(Conventions, ThePictureButtonsAreNamedAsTheirPicturesAndShowThePictureAlone) {
    ASSERT_TRUE(OpenSettings(program));
    const std::vector<std::pair<const tk::Button*, std::string>> named{
        {start->btnTools, "Tools"},      {start->BitBtn1, "Tools"},   {start->rbtnLaunch, "LAUNCH!"},
        {start->rbtnQSpy, "QUAKESPY"},   {start->sbtnClose, "CLOSE"}, {f->btnNewCfg, "New config"},
        {f->btnDelCfg, "Delete config"}, {f->btnQdir, "Browse"},      {f->btnQspy, "Browse"},
    };
    for (const auto& [button, name] : named) {
        EXPECT_EQ(tk::FromWide(tk::WindowTextOf(tk::Hwnd(*button))), name) << button->Name();
        EXPECT_EQ(button->Caption(), "") << button->Name() << " has no caption of its own";
    }
    const HWND settingsButton = tk::Hwnd(*f->btnQdir);
    const std::vector<COLORREF> shown = ShownPixels(settingsButton);
    SetWindowTextW(settingsButton, L"");
    EXPECT_EQ(ShownPixels(settingsButton), shown) << "the name is not drawn";
}

TEST_F(Conventions, TheCommandLineIsInTheFontOfTheOtherFields) {
    ASSERT_TRUE(OpenSettings(program));
    const HFONT font = tk::FontOfWindow(tk::Hwnd(*f->edtCmd));
    for (const tk::Edit* field : {f->edtWdir, f->edtQSpyapp, f->edtMem})
        EXPECT_EQ(tk::FontOfWindow(tk::Hwnd(*field)), font) << field->Name();
}

// Each box is drawn at its place and again with room to spare: its caption has as many pixels in both.
TEST_F(Conventions, EveryCaptionOfABoxShowsWholeInItsFont) {
    ASSERT_TRUE(OpenSettings(program));
    int boxes = 0;
    for (const HWND box : ChildrenOf(tk::Hwnd(*f))) {
        if (!IsBox(box) || GetWindowTextLengthW(box) == 0)
            continue;
        ++boxes;
        RECT placed{};
        GetWindowRect(box, &placed);
        const int shown = TextPixels(box);
        SetWindowPos(box, nullptr, 0, 0, placed.right - placed.left + 60, placed.bottom - placed.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        EXPECT_EQ(shown, TextPixels(box)) << tk::FromWide(tk::WindowTextOf(box));
        SetWindowPos(box, nullptr, 0, 0, placed.right - placed.left, placed.bottom - placed.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    EXPECT_EQ(boxes, 29);
}

// Each hint of the settings window, on each page, shows whole in its tool tip.
TEST_F(Conventions, EveryHintShowsWhole) {
    ASSERT_TRUE(OpenSettings(program));
    f->edtWdir->SetText("C:\\QUAKE\\");
    int hints = 0;
    for (tk::TabSheet* page : {f->tsSetup, f->tsQuake, f->tsOpenGL, f->ts3Dfx}) {
        user::ClickTab(*f->PageControl1, *page);
        for (const HWND window : ChildrenOf(tk::Hwnd(*f))) {
            const tk::Control* control = tk::ControlOf(window);
            if (control == nullptr || tk::Hwnd(*control) != window || control->Hint().empty() ||
                !control->CanFocus())
                continue;
            ++hints;
            const ShownTip tip = TipOf(*f, window);
            EXPECT_EQ(tip.pixels, TipTextPixels(tk::ToolTipsOf(*f), tip.text))
                << control->Name() << ": " << tk::FromWide(tip.text);
        }
    }
    EXPECT_GT(hints, 20);
}

// The face of a bitmap button, the tools buttons' among them, is the face of the system's own push buttons
// beside it, in the visual style where one is on.
TEST(Faces, ABitmapButtonLooksAsThePushButtonsBesideIt) {
    tk::Form form("faceForm", tk::BorderStyle::Single);
    form.SetFont(tk::kWindowFont);
    // The focus stays in a field, so that neither button draws its focus frame.
    auto& field = form.Create<tk::Edit>("edtField", form.Client());
    auto& system = form.Create<tk::Button>("btnSystem", form.Client());
    auto& bitmap = form.Create<tk::BitBtn>("btnBitmap", form.Client());
    bitmap.SetGlyph("");
    form.SetClientSize(200, 80);
    field.SetBounds(10, 10, 100, 21);
    system.SetBounds(10, 40, 75, 25);
    bitmap.SetBounds(100, 40, 75, 25);
    ASSERT_TRUE(user::ShowActive(form));
    field.SetFocus();
    EXPECT_EQ(ShownPixels(tk::Hwnd(bitmap)), ShownPixels(tk::Hwnd(system)));
}

} // namespace
