// SPDX-License-Identifier: GPL-3.0-or-later
// A control in a group, as the screen shows it: it writes its caption in its own font, as it does outside a
// group, whatever font the group's caption has.
#include "support/UserInput.h"
#include "toolkit/CheckBox.h"
#include "toolkit/Edit.h"
#include "toolkit/Form.h"
#include "toolkit/GroupBox.h"
#include "toolkit/win32/Native.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The window's pixels as the screen shows them, row by row.
std::vector<COLORREF> ShownPixels(HWND window) {
    UpdateWindow(window);
    RECT client{};
    GetClientRect(window, &client);
    HDC screen = GetDC(window);
    HDC copy = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    HGDIOBJ previous = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x)
            pixels.push_back(GetPixel(copy, x, y));
    SelectObject(copy, previous);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(window, screen);
    return pixels;
}

TEST(GroupPaint, ACheckBoxInAGroupOfAnotherFontLooksAsOneOutsideIt) {
    tk::Form form("paintForm", tk::BorderStyle::Single);
    form.SetFont(tk::kWindowFont);
    // The focus stays in a field, so that neither box draws its focus frame.
    auto& field = form.Create<tk::Edit>("edtField", form.Client());
    auto& group = form.Create<tk::GroupBox>("gbGroup", form.Client());
    auto& inside = form.Create<tk::CheckBox>("chkInside", group.Widget());
    auto& outside = form.Create<tk::CheckBox>("chkOutside", form.Client());
    form.SetClientSize(300, 120);
    group.SetBounds(10, 10, 150, 60);
    group.SetCaption("Textures");
    SendMessageW(
        tk::Hwnd(group), WM_SETFONT,
        reinterpret_cast<WPARAM>(tk::FontOf({"MS Sans Serif", 11, true, true}, tk::DpiOf(tk::Hwnd(group)))),
        TRUE);
    for (tk::CheckBox* box : {&inside, &outside}) {
        box->SetCaption("Bilinear filtering");
        box->SetChecked(true);
    }
    inside.SetBounds(10, 20, 120, 17);
    outside.SetBounds(20, 80, 120, 17);
    field.SetBounds(170, 10, 100, 21);
    ASSERT_TRUE(user::ShowActive(form));
    field.SetFocus();
    const std::vector<COLORREF> shown = ShownPixels(tk::Hwnd(outside));
    ASSERT_NE(shown, std::vector<COLORREF>(shown.size(), shown.front())) << "the box and caption are drawn";
    const std::vector<COLORREF> inGroup = ShownPixels(tk::Hwnd(inside));
    ASSERT_EQ(inGroup.size(), shown.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < shown.size(); ++i)
        differing += inGroup[i] != shown[i];
    EXPECT_EQ(differing, 0u) << "pixels of " << shown.size() << " differ";
}

} // namespace
