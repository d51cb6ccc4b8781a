// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/UserInput.h"
#include "toolkit/qt/Widgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <gtest/gtest.h>

namespace user {

void ChooseEntry(tk::ComboBox& list, int index) {
    Click(list);
    PickEntry(list, index);
}

void PickEntry(tk::ComboBox& list, int index) {
    QAbstractItemView* view = tk::QtCombo(list)->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    // A list that just opened ignores a release for a double-click's time, so that the click that opened
    // it picks nothing.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QRect entry = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry.center());
    // A gtest check of Qt's wait: QTRY_VERIFY reports to QTestLib, so its time-out would pass here.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view->isVisible(); }));
}

void ChooseMenuItem(const std::string& caption) {
    QMenu* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    })) << "no menu opened";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    for (QAction* action : menu->actions()) {
        if (action->text() == QString::fromStdString(caption)) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); })) << "the menu stays open";
            return;
        }
    }
    ADD_FAILURE() << "the open menu has no entry " << caption;
}

} // namespace user
