// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures built into the program are, pixel for pixel, what their drawing code draws now.
#include "toolkit/qt/Pictures.h"
#include "DrawPictures.h"
#include "support/UserInput.h"
#include "support/qt/PixelsApart.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/PictureFiles.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// At every scale: drawn on that many more pixels, and shown at the size of the picture at 100 percent.
TEST(Pictures, EveryBuiltPictureIsTheDrawnOneAtEveryScale) {
    for (const std::string& name : pictures::PictureNames())
        for (int scale : tk::kPictureScales) {
            SCOPED_TRACE(name + " at " + std::to_string(scale));
            const QPixmap built = tk::Picture(name, scale);
            ASSERT_FALSE(built.isNull());
            EXPECT_EQ(PixelsApart(built, pictures::DrawPicture(name, scale)), 0);
            const QSize plain = tk::Picture(name).size();
            EXPECT_EQ(built.size(), (QSizeF(plain) * scale / 100).toSize());
            EXPECT_EQ(built.devicePixelRatio(), scale / 100.0);
            EXPECT_EQ(built.deviceIndependentSize().toSize(), plain);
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

TEST(Pictures, AnUnknownNameOrScaleGivesANullPicture) {
    EXPECT_TRUE(tk::Picture("no-such-picture").isNull());
    EXPECT_TRUE(tk::ProgramIcon(17).isNull());
    EXPECT_TRUE(tk::Picture("tools", 175).isNull()) << "a scale it is not drawn at";
    EXPECT_TRUE(tk::PictureFile("tools", 175).empty());
}

} // namespace
