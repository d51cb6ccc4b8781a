// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/UserInput.h"
#include "support/qt/QtUserInput.h"
#include "toolkit/Buttons.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Edit.h"
#include "toolkit/Form.h"
#include "toolkit/PageControl.h"
#include "toolkit/qt/Widgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>
#include <gtest/gtest.h>

namespace user {
namespace {

// Plays a person's mouse and keyboard to the toolkit's controls through QtTest and reads back what
// the widgets show. Clicks on controls, and the keys of a form, go to the native window, so that
// Qt itself finds the widget under the point or with the focus; TypeInto and PressIn send keys
// straight to one widget. ReportClick and ReportChoice emit the widget's signal without any input.
// Lists and menus open and close with a delay, so PickEntry and ChooseMenuItem first wait for the
// popup and then for its end.
struct QtKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

QtKey QtKeyOf(Key key) {
    switch (key) {
    case Key::Tab:
        return {Qt::Key_Tab, {}};
    case Key::BackTab:
        // Qt's widgets take Tab with Shift as a step back, just as they take Key_Backtab.
        return {Qt::Key_Tab, Qt::ShiftModifier};
    case Key::Return:
        return {Qt::Key_Return, {}};
    case Key::Enter:
        return {Qt::Key_Enter, {}};
    case Key::Escape:
        return {Qt::Key_Escape, {}};
    case Key::Space:
        return {Qt::Key_Space, {}};
    case Key::Backspace:
        return {Qt::Key_Backspace, {}};
    case Key::Delete:
        return {Qt::Key_Delete, {}};
    case Key::Down:
        return {Qt::Key_Down, {}};
    case Key::F1:
        return {Qt::Key_F1, {}};
    case Key::F4:
        return {Qt::Key_F4, {}};
    }
    // A value that no case names ends as Key_unknown with no modifier.
    return {Qt::Key_unknown, {}};
}

// An editable list's text takes the keys typed into the list.
QWidget* KeyTarget(const tk::Control& control) {
    QWidget* widget = tk::QtWidget(control);
    return widget->focusProxy() != nullptr ? widget->focusProxy() : widget;
}

} // namespace

void Click(const tk::Control& control) {
    const QWidget& widget = *tk::QtWidget(control);
    ClickAt(widget, widget.rect().center());
}

// The point is in the control's own coordinates; the event goes to the whole window, so it is
// mapped to the window's first.
void RightClickAt(const tk::Control& control, int x, int y) {
    const QWidget& widget = *tk::QtWidget(control);
    QTest::mouseClick(WindowOf(widget), Qt::RightButton, {}, widget.mapTo(widget.window(), QPoint(x, y)));
}

void ClickTab(const tk::PageControl& pages, const tk::TabSheet& page) {
    const QTabBar& bar = *tk::QtTabs(pages)->tabBar();
    // The tab is looked up by its page and not by its caption, so pages with equal captions are
    // told apart.
    ClickAt(bar, bar.tabRect(tk::QtTabs(pages)->indexOf(tk::QtWidget(page))).center());
}

// The form must have been shown before: a widget has no window handle until its native window is
// made.
void Press(const tk::Form& form, Key key) {
    const QtKey pressed = QtKeyOf(key);
    QTest::keyClick(tk::QtWidget(form)->windowHandle(), pressed.key, pressed.modifiers);
}

// A character that no key gives comes as the text of a key event, as a keyboard that has it sends it.
void Type(const tk::Form& form, const std::string& text) {
    QWindow* window = tk::QtWidget(form)->windowHandle();
    for (const QChar character : QString::fromStdString(text)) {
        // ASCII ends below 0x80: "a" (0x61) goes as a key, "é" (0xE9) as text. A character above
        // U+FFFF is two QChars and so comes as two events.
        if (character.unicode() < 0x80)
            QTest::keyClick(window, char(character.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}

void SelectAll(const tk::Form& form) {
    QTest::keyClick(tk::QtWidget(form)->windowHandle(), Qt::Key_A, Qt::ControlModifier);
}

// The keys reach this widget wherever the focus is, unlike those of Type, which follow the focus.
void TypeInto(const tk::Control& control, const std::string& text) {
    QTest::keyClicks(KeyTarget(control), QString::fromStdString(text));
}

void PressIn(const tk::Control& control, Key key) {
    const QtKey pressed = QtKeyOf(key);
    QTest::keyClick(KeyTarget(control), pressed.key, pressed.modifiers);
}

void ReportClick(const tk::Button& button) {
    // The signal is emitted whatever state the button is in, even a disabled one.
    emit tk::QtButton(button)->clicked();
}

void ReportChoice(const tk::ComboBox& list, int index) {
    // Emitting the signal does not itself select the entry: a handler that reads the current index
    // finds the one the list had.
    emit tk::QtCombo(list)->activated(index);
}

bool ShowActive(tk::Form& form) {
    form.Show();
    return WaitActive(form);
}

bool WaitActive(const tk::Form& form) {
    return QTest::qWaitForWindowActive(tk::QtWidget(form));
}

void CloseBox(const tk::Form& form) {
    // Closing the native window sends a close event, as the title bar's button does, so a handler
    // of that event still runs.
    tk::QtWidget(form)->windowHandle()->close();
}

bool SeesFocus(const tk::Control& control) {
    // The focus must be on the control's own widget; on a child inside it, the answer is false.
    return QApplication::focusWidget() == tk::QtWidget(control);
}

std::string ShownTextOf(const tk::Edit& edit) {
    return tk::QtLineEdit(edit)->text().toStdString();
}

std::string ShownEntryOf(const tk::ComboBox& list, int index) {
    return tk::QtCombo(list)->itemText(index).toStdString();
}

std::string ToolTipOf(const tk::Control& control) {
    QWidget& widget = *tk::QtWidget(control);
    // Sent directly, the event brings the tool tip without the time a resting mouse would need.
    QHelpEvent hover(QEvent::ToolTip, widget.rect().center(), widget.mapToGlobal(widget.rect().center()));
    QApplication::sendEvent(&widget, &hover);
    return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string("(none)");
}

// The field scrolls to its cursor.
bool ShowsStartOf(const tk::Edit& edit) {
    return tk::QtLineEdit(edit)->cursorPosition() == 0;
}

bool ShowsWholeTextOf(const tk::Edit& edit) {
    const QLineEdit& field = *tk::QtLineEdit(edit);
    return field.fontMetrics().horizontalAdvance(field.text()) <= field.width();
}

bool CentredOnScreen(const tk::Form& form) {
    const QWidget& window = *tk::QtWidget(form);
    // Both middles are rounded to whole pixels in the same way: a window 400 wide at 440 spans 440
    // to 839, and a screen 1280 wide spans 0 to 1279, so both give 639.
    return window.geometry().center() == window.screen()->availableGeometry().center();
}

void ChooseEntry(tk::ComboBox& list, int index) {
    Click(list);
    PickEntry(list, index);
}

void PickEntry(tk::ComboBox& list, int index) {
    // A failed ASSERT leaves only this function; the caller goes on with the failure recorded.
    ASSERT_TRUE(WaitListOpen(list));
    QAbstractItemView* view = tk::QtCombo(list)->view();
    // A list that just opened ignores a release for a double-click's time, so that the click that opened
    // it picks nothing.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QModelIndex shown = view->model()->index(index, 0);
    view->scrollTo(shown); // as a person scrolls a long list to the entry
    // Taken after the scrolling, since visualRect counts from the visible part of the list. The
    // click goes to the viewport for the same reason: its coordinates are the viewport's.
    const QRect entry = view->visualRect(shown);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry.center());
    // A gtest check of Qt's wait: QTRY_VERIFY reports to QTestLib, so its time-out would pass here.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view->isVisible(); }));
}

bool WaitListOpen(const tk::ComboBox& list) {
    // The entries are shown in a window of their own, apart from the one the list stands in, and
    // that is the one to wait for.
    return QTest::qWaitForWindowExposed(tk::QtCombo(list)->view()->window());
}

bool CloseList(const tk::ComboBox& list) {
    QAbstractItemView* view = tk::QtCombo(list)->view();
    QTest::keyClick(view, Qt::Key_Escape);
    return QTest::qWaitFor([&] { return !view->isVisible(); });
}

void ChooseMenuItem(const std::string& caption) {
    QMenu* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // The pointer is kept as it is tested. A popup of another kind, such as a list's
        // drop-down, gives null in the cast, and the wait goes on.
        return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    })) << "no menu opened";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    for (QAction* action : menu->actions()) {
        // The whole text must match, with the & of a shortcut letter if it has one. Of two equal
        // entries the first is clicked.
        if (action->text() == QString::fromStdString(caption)) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); })) << "the menu stays open";
            return;
        }
    }
    ADD_FAILURE() << "the open menu has no entry " << caption;
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    return QTest::qWaitFor(condition, int(timeout.count()));
}

} // namespace user
