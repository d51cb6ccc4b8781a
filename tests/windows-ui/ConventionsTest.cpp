// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows as Windows' own conventions have them: Tab stops once at a group of radio buttons
// and the arrows move in it, the picture buttons are named for screen readers, the fields share one font,
// every caption of a box shows whole in the font that stands in for MS Sans Serif, and a bitmap button has
// the face of the system's push buttons.
#include "support/OpenSettings.h"
#include "support/win32/RealInput.h"
#include "toolkit/Buttons.h"
#include "toolkit/Edit.h"
#include "toolkit/Form.h"
#include "toolkit/win32/Native.h"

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

BOOL CALLBACK AddChild(HWND child, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
    return TRUE;
}

std::vector<HWND> ChildrenOf(HWND top) {
    std::vector<HWND> children;
    EnumChildWindows(top, AddChild, reinterpret_cast<LPARAM>(&children));
    return children;
}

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
