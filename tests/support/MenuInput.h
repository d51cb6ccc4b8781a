// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/UserInput.h"
#include "toolkit/PopupMenu.h"
#include "toolkit/qt/Widgets.h"

#include <QMenu>

// A person at a list's right-click menu: the right click reaches the list through the window system, the
// menu opens, and its item is clicked or the menu is closed with Esc.
namespace user {

// Right-clicks the list and waits until its menu is open; false when none opened.
inline bool OpenMenu(const tk::Control& list, const tk::PopupMenu& menu) {
    const QWidget& widget = *tk::QtWidget(list);
    QTest::mouseClick(WindowOf(widget), Qt::RightButton, {},
                      widget.mapTo(widget.window(), widget.rect().center()));
    return QTest::qWaitForWindowExposed(tk::QtMenu(menu));
}

inline void ClickMenuItem(const tk::PopupMenu& menu, const tk::MenuItem& item) {
    QMenu* shown = tk::QtMenu(menu);
    QTest::mouseClick(shown->windowHandle(), Qt::LeftButton, {},
                      shown->actionGeometry(tk::QtAction(item)).center());
}

inline void CloseMenu(const tk::PopupMenu& menu) {
    QTest::keyClick(tk::QtMenu(menu)->windowHandle(), Qt::Key_Escape);
}

// Right-clicks the list and chooses the item in its menu; false when the menu did not open or stayed open.
inline bool ChooseMenuItem(const tk::Control& list, const tk::PopupMenu& menu, const tk::MenuItem& item) {
    if (!OpenMenu(list, menu))
        return false;
    ClickMenuItem(menu, item);
    return QTest::qWaitFor([&] { return !tk::QtMenu(menu)->isVisible(); });
}

} // namespace user
