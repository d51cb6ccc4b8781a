// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/CheckBox.h"

#include "toolkit/Application.h"
#include "toolkit/qt/Text.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSignalBlocker>

namespace tk {

CheckBox::CheckBox(Form& owner, std::string name, QWidget* parent)
    : CheckBox(owner, std::move(name), new QCheckBox(parent)) {}

CheckBox::CheckBox(Form& owner, std::string name, QAbstractButton* button)
    : Control(owner, std::move(name), button), button_(button) {
    QObject::connect(button_, &QAbstractButton::clicked, button_,
                     [this] { Application::Instance().RunHandler(OnClick); });
}

bool CheckBox::Checked() const {
    return button_->isChecked();
}

void CheckBox::SetChecked(bool checked) {
    if (checked == Checked())
        return;
    {
        const QSignalBlocker block(button_);
        button_->setChecked(checked);
    }
    if (OnClick)
        OnClick();
}

std::string CheckBox::Caption() const {
    return FromQt(button_->text());
}

void CheckBox::SetCaption(const std::string& caption) {
    button_->setText(ToQt(caption));
}

RadioButton::RadioButton(Form& owner, std::string name, QWidget* parent)
    : CheckBox(owner, std::move(name), new QRadioButton(parent)) {}

} // namespace tk
