// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Buttons.h"

#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/qt/FirstShow.h"
#include "toolkit/qt/Pictures.h"
#include "toolkit/qt/Text.h"
#include "toolkit/qt/Widgets.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace tk {

Button::Button(Form& owner, std::string name, Handle* parent)
    : Button(owner, std::move(name), Made{HandleOf(new QPushButton(QtWidget(parent)))}) {}

namespace {

// Enter on a focused button clicks it, as Space does. A button of no size is a focus sink that the user
// never sees focused: Enter there goes on to the window, which presses its default button.
class EnterClicks : public QObject {
public:
    explicit EnterClicks(Button& button) : QObject(QtWidget(button)), button_(button) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || QtWidget(button_)->size().isEmpty() || !button_.Enabled())
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        Application::Instance().RunHandler([this] { button_.Click(); });
        return true;
    }

private:
    Button& button_;
};

} // namespace

// A click whose move of the focus here the field that had it refused does not happen.
Button::Button(Form& owner, std::string name, Made button) : Control(owner, std::move(name), button.handle) {
    QObject::connect(QtButton(*this), &QAbstractButton::clicked, QtButton(*this), [this] {
        if ((QtButton(*this)->focusPolicy() & Qt::ClickFocus) && Owner().FocusHeldByRefusal())
            return;
        Application::Instance().RunHandler([this] { Click(); });
    });
    QtButton(*this)->installEventFilter(new EnterClicks(*this));
}

std::string Button::Caption() const {
    return FromQt(QtButton(*this)->text());
}

void Button::SetCaption(const std::string& caption) {
    QtButton(*this)->setText(ToQt(caption));
}

// The glyphs are drawn when the button is first shown, in the size of their pictures at 100 percent.
void Button::SetGlyph(const std::string& picture) {
    OnFirstShow(*QtButton(*this), [button = QtButton(*this), picture] {
        ShowAtScreenScale(*button, [button, picture](int scale) {
            QIcon icon;
            const QPixmap normal = Picture(picture, scale);
            icon.addPixmap(normal, QIcon::Normal);
            const QPixmap disabled = Picture(picture + "-disabled", scale);
            icon.addPixmap(disabled.isNull() ? normal : disabled, QIcon::Disabled);
            button->setIcon(icon);
            button->setIconSize(normal.deviceIndependentSize().toSize());
        });
    });
}

SpeedButton::SpeedButton(Form& owner, std::string name, Handle* parent)
    : Button(owner, std::move(name), Made{HandleOf(new QToolButton(QtWidget(parent)))}) {
    auto* tool = static_cast<QToolButton*>(QtButton(*this));
    tool->setAutoRaise(true);
    tool->setFocusPolicy(Qt::NoFocus);
    tool->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tool->setCheckable(false);
}

} // namespace tk
