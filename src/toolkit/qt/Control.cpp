// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Control.h"

#include "toolkit/Form.h"
#include "toolkit/qt/Text.h"
#include "toolkit/qt/Widgets.h"

#include <QVariant>
#include <QWidget>

namespace tk {
namespace {
constexpr const char* kControlProperty = "tkControl";
}

Control::Control(Form& owner, std::string name, Handle* widget)
    : owner_(owner), name_(std::move(name)), widget_(widget) {
    QtWidget(widget_)->setObjectName(ToQt(name_));
    // The pointer is stored as a Control*, the type ControlOf casts back to; a void* made from a
    // derived type could not be cast back that way.
    QtWidget(widget_)->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(this)));
}

// The widget must still exist here. It can outlive the control, so the property is cleared, or
// ControlOf would return a dangling pointer.
Control::~Control() {
    owner_.Forget(*this);
    QtWidget(widget_)->setProperty(kControlProperty, QVariant());
}

bool Control::CanFocus() const {
    // Visibility is judged up to the window only, so a control in a window not yet shown can take
    // the focus.
    return QtWidget(widget_)->isEnabled() && QtWidget(widget_)->isVisibleTo(QtWidget(widget_)->window());
}

void Control::SetVisible(bool visible) {
    QtWidget(widget_)->setVisible(visible);
}

bool Control::Visible() const {
    // True before the form is shown as well, unless the control itself was hidden.
    return !QtWidget(widget_)->isHidden();
}

void Control::SetEnabled(bool enabled) {
    QtWidget(widget_)->setEnabled(enabled);
}

bool Control::Enabled() const {
    return QtWidget(widget_)->isEnabled();
}

void Control::RefreshToolTip() {
    QtWidget(widget_)->setToolTip(ToQt(ToolTip()));
}

void Control::SetBounds(int left, int top, int width, int height) {
    QtWidget(widget_)->setGeometry(left, top, width, height);
}

void Control::SetTabStop(bool tabStop) {
    QtWidget(widget_)->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

Control* Control::Container() const {
    return ControlOf(QtWidget(widget_)->parentWidget());
}

// Climbs from inner widgets to the nearest control: the line edit inside an editable list yields
// its ComboBox. Null when none is found.
Control* ControlOf(const QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        const QVariant value = widget->property(kControlProperty);
        if (value.isValid())
            return static_cast<Control*>(value.value<void*>());
    }
    return nullptr;
}

} // namespace tk
