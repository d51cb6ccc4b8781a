// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MenuInput.h"

#include "support/qt/QtUserInput.h"
#include "toolkit/PopupMenu.h"
#include "toolkit/qt/Widgets.h"

#include <QMenu>

namespace user {

// Opens, uses and closes a popup menu with the events of QtTest. A right click on the middle of
// the list brings the menu up, and a click on an entry or Esc puts it away. The waits run Qt's
// event loop, and their result tells the test whether the menu appeared or went in time.
bool OpenMenu(const tk::Control& list, const tk::PopupMenu& menu) {
    const QPoint centre = tk::QtWidget(list)->rect().center();
    RightClickAt(list, centre.x(), centre.y());
    return QTest::qWaitForWindowExposed(tk::QtMenu(menu));
}

void ClickMenuItem(const tk::PopupMenu& menu, const tk::MenuItem& item) {
    QMenu* shown = tk::QtMenu(menu);
    // The menu is a window of its own, so an entry's place in it is already a place in that
    // window.
    QTest::mouseClick(shown->windowHandle(), Qt::LeftButton, {},
                      shown->actionGeometry(tk::QtAction(item)).center());
}

bool CloseMenu(const tk::PopupMenu& menu) {
    QTest::keyClick(tk::QtMenu(menu)->windowHandle(), Qt::Key_Escape);
    return QTest::qWaitFor([&] { return !tk::QtMenu(menu)->isVisible(); });
}

bool ChooseMenuItem(const tk::Control& list, const tk::PopupMenu& menu, const tk::MenuItem& item) {
    if (!OpenMenu(list, menu))
        return false;
    ClickMenuItem(menu, item);
    return QTest::qWaitFor([&] { return !tk::QtMenu(menu)->isVisible(); });
}

} // namespace user
