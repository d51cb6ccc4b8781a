// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures built into the program are, pixel for pixel, what their drawing code draws now.
#include "toolkit/qt/Pictures.h"
#include "DrawPictures.h"
#include "support/UserInput.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/PictureFiles.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The pixels in which two pictures differ as a window shows them, whatever the form they are kept in;
// every pixel when their sizes differ.
qsizetype PixelsApart(const QPixmap& built, const QPixmap& drawn) {
    const QImage a = built.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = drawn.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (a.size() != b.size())
        return std::max(a.width() * a.height(), b.width() * b.height());
    qsizetype apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            apart += a.pixel(x, y) != b.pixel(x, y);
    return apart;
}

TEST(Pictures, EveryBuiltPictureIsTheDrawnOne) {
    for (const std::string& name : pictures::PictureNames()) {
        SCOPED_TRACE(name);
        const QPixmap built = tk::Picture(name);
        ASSERT_FALSE(built.isNull());
        EXPECT_EQ(PixelsApart(built, pictures::DrawPicture(name)), 0);
    }
}

TEST(Pictures, TheProgramIconIsBuiltAtEverySideItIsShownAt) {
    for (int side : tk::kProgramIconSides) {
        SCOPED_TRACE(side);
        EXPECT_EQ(tk::ProgramIcon(side).size(), QSize(side, side));
        EXPECT_EQ(PixelsApart(tk::ProgramIcon(side), pictures::DrawProgramIcon(side)), 0);
    }
    EXPECT_EQ(PixelsApart(tk::Picture("icon"), pictures::DrawProgramIcon(32)), 0);
}

// The icon is the window manager's: it comes in every size once the first window has painted.
TEST(Pictures, TheProgramIconIsSetAfterTheFirstWindowPainted) {
    tk::Application::Instance().SetDesktopEntry(TARVO_APP_ID);
    EXPECT_TRUE(QApplication::windowIcon().isNull());
    tk::Form form("Painted", tk::BorderStyle::Single);
    form.SetClientSize(40, 30);
    ASSERT_TRUE(user::ShowActive(form));
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::windowIcon().isNull(); }));
    EXPECT_EQ(QApplication::windowIcon().availableSizes().size(), qsizetype(tk::kProgramIconSides.size()));
}

// A screen between two scales takes the pictures of the larger, which are shown scaled down.
TEST(Pictures, AScreenTakesThePicturesOfTheScaleAtOrAboveIts) {
    const std::pair<int, int> cases[] = {{50, 100},  {100, 100}, {101, 125}, {125, 125}, {175, 200},
                                         {200, 200}, {225, 250}, {300, 300}, {301, 300}, {400, 300}};
    for (const auto& [screen, pictures] : cases)
        EXPECT_EQ(tk::PictureScaleFor(screen), pictures) << screen;
}

TEST(Pictures, AnUnknownNameGivesANullPicture) {
    EXPECT_TRUE(tk::Picture("no-such-picture").isNull());
    EXPECT_TRUE(tk::ProgramIcon(17).isNull());
}

} // namespace
