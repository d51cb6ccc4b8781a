// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Control.h"

#include <QObject>
#include <QWidget>

class QAbstractButton;
class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QTabWidget;

namespace tk {

class Button;
class CheckBox;
class ComboBox;
class Edit;
class Form;
class MenuItem;
class PageControl;
class PopupMenu;

// Under Qt a handle is the QObject of the platform part: a control's widget, a menu item's action.
inline Handle* HandleOf(QObject* object) {
    return reinterpret_cast<Handle*>(object);
}
inline QObject* QtObject(Handle* handle) {
    return reinterpret_cast<QObject*>(handle);
}
inline QWidget* QtWidget(Handle* handle) {
    return static_cast<QWidget*>(QtObject(handle));
}
inline QWidget* QtWidget(const Control& control) {
    return QtWidget(control.Widget());
}
QWidget* QtWidget(const Form& form);

// The control that a Qt widget belongs to: the widget itself or its nearest ancestor of ours.
Control* ControlOf(const QWidget* widget);

// The Qt widgets behind the kinds of control.
QAbstractButton* QtButton(const Button& button);
QAbstractButton* QtButton(const CheckBox& box);
QComboBox* QtCombo(const ComboBox& list);
QLineEdit* QtLineEdit(const Edit& edit);
QTabWidget* QtTabs(const PageControl& pages);
QMenu* QtMenu(const PopupMenu& menu);
QAction* QtAction(const MenuItem& item);

// Opens the menu at a point of a widget, as a right click there does.
void PopupAt(PopupMenu& menu, const QWidget& on, const QPoint& at);

} // namespace tk
