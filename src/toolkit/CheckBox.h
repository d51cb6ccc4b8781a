// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Control.h"

#include <string>

class QAbstractButton;

namespace tk {

// A check box or a radio button. Changing its state from code runs its click handler, as a click does.
class CheckBox : public Control {
public:
    CheckBox(Form& owner, std::string name, QWidget* parent);

    bool Checked() const;
    void SetChecked(bool checked);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    QAbstractButton* Button() const { return button_; }

    Handler OnClick;

protected:
    CheckBox(Form& owner, std::string name, QAbstractButton* button);

private:
    QAbstractButton* button_;
};

class RadioButton : public CheckBox {
public:
    RadioButton(Form& owner, std::string name, QWidget* parent);
};

} // namespace tk
