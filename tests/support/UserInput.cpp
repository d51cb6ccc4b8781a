#include "support/UserInput.h"

#include "toolkit/Buttons.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Form.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

void ShowAndActivate(tk::Form& form) {
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Client()));
}

void ClickButton(tk::Button& button) {
    QWidget* widget = button.PushButton();
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void ChooseEntry(tk::ComboBox& list, int index) {
    QComboBox* combo = list.Combo();
    QTest::mouseClick(combo, Qt::LeftButton, {}, combo->rect().center());
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    // A list that just opened ignores a release for a double-click's time, so that the click that opened
    // it picks nothing.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QRect entry = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry.center());
    QTRY_VERIFY(!view->isVisible());
}
