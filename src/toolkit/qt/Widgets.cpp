// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/Widgets.h"

#include "toolkit/Buttons.h"
#include "toolkit/CheckBox.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Edit.h"
#include "toolkit/Form.h"
#include "toolkit/PageControl.h"
#include "toolkit/PopupMenu.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>

namespace tk {

// Turns a toolkit object into the concrete Qt object behind its handle. The casts are static and
// check nothing, so each relies on the control having been constructed with a widget of that
// class, as PageControl is with a QTabWidget. A control built on another widget class needs its
// cast here changed too.
QWidget* QtWidget(const Form& form) {
    return QtWidget(form.Client());
}

QAbstractButton* QtButton(const Button& button) {
    return static_cast<QAbstractButton*>(QtWidget(button));
}

QAbstractButton* QtButton(const CheckBox& box) {
    return static_cast<QAbstractButton*>(QtWidget(box));
}

QComboBox* QtCombo(const ComboBox& list) {
    return static_cast<QComboBox*>(QtWidget(list));
}

QLineEdit* QtLineEdit(const Edit& edit) {
    return static_cast<QLineEdit*>(QtWidget(edit));
}

QTabWidget* QtTabs(const PageControl& pages) {
    return static_cast<QTabWidget*>(QtWidget(pages));
}

QMenu* QtMenu(const PopupMenu& menu) {
    return static_cast<QMenu*>(QtWidget(menu));
}

QAction* QtAction(const MenuItem& item) {
    // An action is no widget, so it goes through QtObject instead of QtWidget.
    return static_cast<QAction*>(QtObject(item.Action()));
}

void PopupAt(PopupMenu& menu, const QWidget& on, const QPoint& at) {
    // Popup wants screen coordinates, while at counts from the widget's own corner.
    const QPoint global = on.mapToGlobal(at);
    menu.Popup(global.x(), global.y());
}

} // namespace tk
