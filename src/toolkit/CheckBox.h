// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Control.h"

#include <string>

namespace tk {

// A check box or a radio button. Changing its state from code runs its click handler, as a click does.
class CheckBox : public Control {
public:
    CheckBox(Form& owner, std::string name, Handle* parent);

    bool Checked() const;
    void SetChecked(bool checked);
    std::string Caption() const;
    void SetCaption(const std::string& caption);

    Handler OnClick;

protected:
    // A kind of box whose platform part is made by the descendant.
    CheckBox(Form& owner, std::string name, Made button);

private:
    // The platform part: shows the state without a click (a radio button's siblings give theirs up).
    void ShowChecked(bool checked);
};

class RadioButton : public CheckBox {
public:
    RadioButton(Form& owner, std::string name, Handle* parent);
};

} // namespace tk
