// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/CheckBox.h"

#include "toolkit/Application.h"
#include "toolkit/qt/Text.h"
#include "toolkit/qt/Widgets.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSignalBlocker>

namespace tk {

CheckBox::CheckBox(Form& owner, std::string name, Handle* parent)
    : CheckBox(owner, std::move(name), Made{HandleOf(new QCheckBox(QtWidget(parent)))}) {}

CheckBox::CheckBox(Form& owner, std::string name, Made button)
    : Control(owner, std::move(name), button.handle) {
    // Qt has already switched the button when clicked arrives, so OnClick reads the new state
    // through Checked(). The signal comes from clicks, not from setChecked, so ShowChecked runs no
    // handler.
    QObject::connect(QtButton(*this), &QAbstractButton::clicked, QtButton(*this),
                     [this] { Application::Instance().RunHandler(OnClick); });
}

bool CheckBox::Checked() const {
    return QtButton(*this)->isChecked();
}

void CheckBox::ShowChecked(bool checked) {
    // Keeps this button's toggled signal quiet while code sets the state.
    const QSignalBlocker block(QtButton(*this));
    QtButton(*this)->setChecked(checked);
}

std::string CheckBox::Caption() const {
    return FromQt(QtButton(*this)->text());
}

void CheckBox::SetCaption(const std::string& caption) {
    QtButton(*this)->setText(ToQt(caption));
}

// Qt keeps radio buttons with the same parent widget exclusive, so parent decides which ones form
// a group.
RadioButton::RadioButton(Form& owner, std::string name, Handle* parent)
    : CheckBox(owner, std::move(name), Made{HandleOf(new QRadioButton(QtWidget(parent)))}) {}

} // namespace tk
