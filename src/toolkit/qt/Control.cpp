// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Control.h"

#include "toolkit/Form.h"
#include "toolkit/qt/Text.h"

#include <QVariant>
#include <QWidget>

namespace tk {
namespace {
constexpr const char* kControlProperty = "tkControl";
}

Control::Control(Form& owner, std::string name, QWidget* widget)
    : owner_(owner), name_(std::move(name)), widget_(widget) {
    widget_->setObjectName(ToQt(name_));
    widget_->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(this)));
}

Control::~Control() {
    owner_.Forget(*this);
    widget_->setProperty(kControlProperty, QVariant());
}

void Control::SetFocus() {
    owner_.MoveFocus(*this);
}

bool Control::Focused() const {
    return owner_.ActiveControl() == this;
}

bool Control::CanFocus() const {
    return widget_->isEnabled() && widget_->isVisibleTo(widget_->window());
}

void Control::SetVisible(bool visible) {
    widget_->setVisible(visible);
}

bool Control::Visible() const {
    return !widget_->isHidden();
}

void Control::SetEnabled(bool enabled) {
    widget_->setEnabled(enabled);
}

bool Control::Enabled() const {
    return widget_->isEnabled();
}

void Control::SetHint(const std::string& hint) {
    hint_ = hint;
    RefreshToolTip();
}

void Control::RefreshToolTip() {
    widget_->setToolTip(ToQt(ToolTip()));
}

void Control::SetBounds(int left, int top, int width, int height) {
    widget_->setGeometry(left, top, width, height);
}

void Control::SetTabStop(bool tabStop) {
    widget_->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

Control* Control::Of(const QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        const QVariant value = widget->property(kControlProperty);
        if (value.isValid())
            return static_cast<Control*>(value.value<void*>());
    }
    return nullptr;
}

} // namespace tk
