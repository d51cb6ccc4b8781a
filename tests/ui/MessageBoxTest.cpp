// SPDX-License-Identifier: GPL-3.0-or-later
// The real message boxes, as a person meets them: shown, read and closed with a click on OK.
#include "toolkit/qt/QtDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The title bar holds the caption beside the window system's icon and its buttons (about three of them).
constexpr int kTitleBarExtras = 4 * 24;

struct SeenBox {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString caption;
    int width = 0;
    int captionWidth = 0;
    bool closed = false;
};

// Shows the box through the dialogs, looks at it once it is up, and clicks its OK button.
SeenBox ShowAndClose(const std::function<void(tk::QtDialogs&)>& show) {
    SeenBox seen;
    QTimer::singleShot(0, [&seen] {
        QMessageBox* box = nullptr;
        if (!QTest::qWaitFor(
                [&] { return (box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())); }) ||
            !QTest::qWaitForWindowExposed(box))
            return;
        QFont title = box->font();
        title.setBold(true);
        seen = {box->icon(), box->windowTitle(), box->width(),
                QFontMetrics(title).horizontalAdvance(box->windowTitle()), false};
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
        seen.closed = true;
    });
    tk::QtDialogs dialogs;
    show(dialogs);
    return seen;
}

TEST(MessageBox, EachKindShowsItsIconAndItsWholeCaption) {
    struct Case {
        const char* what;
        std::function<void(tk::QtDialogs&)> show;
        QMessageBox::Icon icon;
        const char* caption;
    };
    const Case cases[] = {
        {"error", [](tk::QtDialogs& d) { d.ShowError("Error", "Not a valid\rdirectory!"); },
         QMessageBox::Critical, "Error"},
        {"plain", [](tk::QtDialogs& d) { d.ShowMessage("Tarvo", "Invalid dir!"); }, QMessageBox::NoIcon,
         "Tarvo"},
        {"information",
         [](tk::QtDialogs& d) {
             d.ShowInformation("Tarvo", "Tarvo is already running in /tmp/\rSwitch to it.");
         },
         QMessageBox::Information, "Tarvo"},
        {"a long caption", [](tk::QtDialogs& d) { d.ShowError("Tarvo launch details and warnings", "x"); },
         QMessageBox::Critical, "Tarvo launch details and warnings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SeenBox seen = ShowAndClose(c.show);
        ASSERT_TRUE(seen.closed) << "no box was shown";
        EXPECT_EQ(seen.icon, c.icon);
        EXPECT_EQ(seen.caption, c.caption);
        EXPECT_GE(seen.width, seen.captionWidth + kTitleBarExtras) << "the title bar cuts the caption off";
    }
}

} // namespace
