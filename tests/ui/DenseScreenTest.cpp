// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on a screen of twice the density of pixels show the pictures drawn for it, in the size of
// their layout, laid out whole as on a screen of the plain density. They open on such a screen (the first of
// dense-and-plain-screens.json, which this test's offscreen platform is started with); the second screen,
// beside it, is of the plain density.
#include "DrawPictures.h"
#include "support/Program.h"
#include "support/ShippedNames.h"
#include "support/UserInput.h"
#include "support/qt/LaidOut.h"
#include "support/qt/PixelsApart.h"
#include "toolkit/qt/HelpViewer.h"
#include "toolkit/qt/Widgets.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

struct Glyph {
    const tk::Button* button;
    std::string picture;
};

class DenseScreen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::screens().size(), 2);
        ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2);
        // The lists hold the names the program ships, whose widths the layouts leave room for.
        WriteShippedNames(program.dir.File("Tarvo.dat"));
        WriteBytes(program.dir.File("Tarvo.ini"), ReadBytes(TARVO_RESOURCES "/Tarvo.ini"));
        program.Start();
        s = program.dlgStart.get();
        ASSERT_TRUE(user::ShowActive(*s));
    }

    const QLabel& Background() const { return *static_cast<QLabel*>(tk::QtWidget(*s->Image1)); }

    std::vector<Glyph> StartGlyphs() const {
        return {{s->rbtnLaunch, "launch"},
                {s->rbtnQSpy, "quakespy"},
                {s->sbtnClose, "close"},
                {s->btnTools, "tools"},
                {s->BitBtn1, "tools"}};
    }

    // The start window's background and glyphs are those drawn at scale, shown at their size at 100.
    void ExpectStartPicturesAt(int scale) const {
        const qreal ratio = scale / 100.0;
        const QPixmap background = Background().pixmap();
        EXPECT_EQ(background.devicePixelRatio(), ratio);
        EXPECT_EQ(PixelsApart(background, pictures::DrawPicture("start-background", scale)), 0);
        EXPECT_EQ(PixelsApart(const_cast<QLabel&>(Background()).grab(),
                              pictures::DrawPicture("start-background", scale)),
                  0)
            << "the window shows it pixel for pixel";
        for (const auto& [button, picture] : StartGlyphs())
            ExpectGlyphAt(*button, picture, scale);
    }

    static void ExpectGlyphAt(const tk::Button& button, const std::string& picture, int scale) {
        SCOPED_TRACE(picture);
        const auto& shown = *static_cast<const QAbstractButton*>(tk::QtWidget(button));
        EXPECT_EQ(shown.iconSize(), pictures::DrawPicture(picture).size());
        const QPixmap glyph = shown.icon().pixmap(shown.iconSize(), scale / 100.0);
        EXPECT_EQ(PixelsApart(glyph, pictures::DrawPicture(picture, scale)), 0);
    }

    // Moves the window to a place on a screen of the ratio, and waits until it shows there.
    static bool MoveTo(QWidget& window, const QPoint& place, qreal ratio) {
        window.move(place);
        return QTest::qWaitFor([&] { return window.devicePixelRatioF() == ratio; });
    }

    static QPoint OnThePlainScreen() {
        return QGuiApplication::screens()[1]->geometry().topLeft() + QPoint(50, 50);
    }

    // The window on the dense screen is the size in layout units that it is on the plain one, and twice that
    // in pixels.
    static void ExpectItsPlainSizeInTwiceThePixels(QWidget& window) {
        const QPoint dense = window.pos();
        ASSERT_TRUE(MoveTo(window, OnThePlainScreen(), 1));
        const QSize plain = window.size();
        ASSERT_TRUE(MoveTo(window, dense, 2));
        EXPECT_EQ(window.size(), plain);
        EXPECT_EQ(window.grab().size(), plain * 2) << "in pixels";
    }

    Program program;
    TdlgStart* s = nullptr;
};

TEST_F(DenseScreen, TheStartWindowShowsThePicturesDrawnAtTwiceTheScale) {
    EXPECT_EQ(tk::QtWidget(*s)->devicePixelRatioF(), 2);
    EXPECT_EQ(Background().size(), pictures::DrawPicture("start-background").size());
    ExpectStartPicturesAt(200);
}

TEST_F(DenseScreen, TheSettingsWindowShowsItsGlyphsAndIconDrawnAtTwiceTheScale) {
    TformMain& settings = *program.formMain;
    ASSERT_TRUE(user::ShowActive(settings));
    ExpectGlyphAt(*settings.btnNewCfg, "new-config", 200);
    ExpectGlyphAt(*settings.btnDelCfg, "delete-config", 200);
    ExpectGlyphAt(*settings.btnQdir, "folder", 200);
    const QIcon icon = tk::QtWidget(settings)->windowIcon();
    EXPECT_EQ(PixelsApart(icon.pixmap(QSize(32, 32), 2), pictures::DrawPicture("icon", 200)), 0);
}

// Moved to the plain screen the window takes the pictures drawn at 100 percent, and back those at 200.
TEST_F(DenseScreen, AWindowMovedToAScreenOfAnotherDensityTakesThePicturesDrawnForIt) {
    QWidget& window = *tk::QtWidget(*s);
    const QPoint dense = window.pos();
    ASSERT_TRUE(MoveTo(window, OnThePlainScreen(), 1));
    ExpectStartPicturesAt(100);
    ASSERT_TRUE(MoveTo(window, dense, 2));
    ExpectStartPicturesAt(200);
}

TEST_F(DenseScreen, TheStartWindowIsLaidOutWholeInItsPlainSize) {
    ExpectItsPlainSizeInTwiceThePixels(*tk::QtWidget(*s));
    ExpectLaidOut(*tk::QtWidget(*s));
}

TEST_F(DenseScreen, TheSettingsWindowIsLaidOutWholeInItsPlainSizeOnEachPage) {
    TformMain& settings = *program.formMain;
    ASSERT_TRUE(user::ShowActive(settings));
    ExpectItsPlainSizeInTwiceThePixels(*tk::QtWidget(settings));
    for (tk::TabSheet* page :
         {settings.tsSetup, settings.tsQuake, settings.tsOpenGL, settings.ts3Dfx, settings.tsDisc}) {
        SCOPED_TRACE(page->Name());
        settings.PageControl1->SetActivePage(*page);
        ExpectLaidOut(*tk::QtWidget(settings));
    }
}

TEST_F(DenseScreen, TheHelpViewerIsLaidOutWholeInItsPlainSize) {
    tk::HelpViewer help;
    help.Open(TARVO_RESOURCES "/Tarvo.hlp", {0, "HelpContents1"});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help.Window()));
    ExpectItsPlainSizeInTwiceThePixels(help.Window());
    ExpectLaidOut(help.Window());
}

} // namespace
