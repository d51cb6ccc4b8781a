// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/ComboBox.h"
#include "toolkit/Control.h"
#include "toolkit/Form.h"
#include "toolkit/PageControl.h"
#include "toolkit/qt/Widgets.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <string>

// A person at a shown window: mouse clicks and key presses reach it through the window system, as the
// user's own do, so Qt's focus handling and the event filters all take part.
namespace user {

inline QWindow* WindowOf(const QWidget& widget) {
    return widget.window()->windowHandle();
}

inline void ClickAt(const QWidget& widget, const QPoint& at) {
    QTest::mouseClick(WindowOf(widget), Qt::LeftButton, {}, widget.mapTo(widget.window(), at));
}

inline void Click(const tk::Control& control) {
    ClickAt(*tk::QtWidget(control), tk::QtWidget(control)->rect().center());
}

// A right click at a place of the control that no other control covers, which opens the control's popup
// menu where it has one.
inline void RightClickAt(const tk::Control& control, const QPoint& at) {
    const QWidget& widget = *tk::QtWidget(control);
    QTest::mouseClick(WindowOf(widget), Qt::RightButton, {}, widget.mapTo(widget.window(), at));
}

inline void ClickTab(const tk::PageControl& pages, const tk::TabSheet& page) {
    const QTabBar& bar = *tk::QtTabs(pages)->tabBar();
    ClickAt(bar, bar.tabRect(tk::QtTabs(pages)->indexOf(tk::QtWidget(page))).center());
}

// A key pressed while the window is active: it goes to the focused widget.
inline void Press(const tk::Form& form, Qt::Key key) {
    QTest::keyClick(tk::QtWidget(form)->windowHandle(), key);
}

inline void Type(const tk::Form& form, const std::string& text) {
    for (const char c : text)
        QTest::keyClick(tk::QtWidget(form)->windowHandle(), c);
}

// Shows the window and waits until it is the active one, as a person sees it.
inline bool ShowActive(tk::Form& form) {
    form.Show();
    return QTest::qWaitForWindowActive(tk::QtWidget(form));
}

// Opens the list's drop-down with a click and clicks the entry at index in it.
void ChooseEntry(tk::ComboBox& list, int index);
// Clicks the entry at index in the list's drop-down, which is opening or open.
void PickEntry(tk::ComboBox& list, int index);

// Clicks the entry with the caption in the popup menu that is open.
void ChooseMenuItem(const std::string& caption);

} // namespace user
