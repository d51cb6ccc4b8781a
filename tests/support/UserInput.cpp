#include "support/UserInput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <gtest/gtest.h>

namespace user {

void ChooseEntry(tk::ComboBox& list, int index) {
    Click(list);
    PickEntry(list, index);
}

void PickEntry(tk::ComboBox& list, int index) {
    QAbstractItemView* view = list.Combo()->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    // A list that just opened ignores a release for a double-click's time, so that the click that opened
    // it picks nothing.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QRect entry = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry.center());
    QTRY_VERIFY(!view->isVisible());
}

} // namespace user
