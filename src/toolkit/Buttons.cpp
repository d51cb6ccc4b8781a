// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Buttons.h"

#include "toolkit/Application.h"
#include "toolkit/FirstShow.h"
#include "toolkit/Pictures.h"
#include "toolkit/Text.h"

#include <QPushButton>
#include <QToolButton>

namespace tk {

Button::Button(Form& owner, std::string name, QWidget* parent)
    : Button(owner, std::move(name), new QPushButton(parent)) {}

Button::Button(Form& owner, std::string name, QAbstractButton* button)
    : Control(owner, std::move(name), button), button_(button) {
    // Click is virtual and looked up when the click comes, so a descendant's version runs, within
    // the exception guard of RunHandler. The button is also the connection's context, so the
    // connection ends with it.
    QObject::connect(button_, &QAbstractButton::clicked, button_,
                     [this] { Application::Instance().RunHandler([this] { Click(); }); });
}

void Button::Click() {
    if (OnClick)
        OnClick();
}

std::string Button::Caption() const {
    return FromQt(button_->text());
}

void Button::SetCaption(const std::string& caption) {
    button_->setText(ToQt(caption));
}

// The glyphs are drawn when the button is first shown.
void Button::SetGlyph(const std::string& picture) {
    // The lambda outlives this call, so it holds its own copies of the widget pointer and the
    // picture name.
    OnFirstShow(*button_, [button = button_, picture] {
        QIcon icon;
        const QPixmap normal = Picture(picture);
        icon.addPixmap(normal, QIcon::Normal);
        const QPixmap disabled = Picture(picture + "-disabled");
        // Without a "-disabled" picture the normal one serves both states; left unset, Qt would
        // derive a greyed one.
        icon.addPixmap(disabled.isNull() ? normal : disabled, QIcon::Disabled);
        button->setIcon(icon);
        button->setIconSize(normal.size());
    });
}

SpeedButton::SpeedButton(Form& owner, std::string name, QWidget* parent)
    : Button(owner, std::move(name), new QToolButton(parent)) {
    // The cast relies on the QToolButton just handed to the base constructor.
    auto* tool = static_cast<QToolButton*>(PushButton());
    tool->setAutoRaise(true);
    // A click leaves the focus in the control the user was working in.
    tool->setFocusPolicy(Qt::NoFocus);
    tool->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tool->setCheckable(false);
}

} // namespace tk
