// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Control.h"

#include <string>

namespace tk {

// The push buttons: a plain captioned button, a bitmap button and a flat speed button. Click() is what a
// click does; a speed button's descendants replace it. Enter and Space click a focused button.
class Button : public Control {
public:
    Button(Form& owner, std::string name, Handle* parent);
    virtual ~Button() = default;

    virtual void Click();
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    // Enabled and disabled glyphs come from one picture name: "<name>" and "<name>-disabled".
    void SetGlyph(const std::string& picture);

    Handler OnClick;

protected:
    // A kind of button whose platform part is made by the descendant.
    Button(Form& owner, std::string name, Made button);
};

class BitBtn : public Button {
public:
    using Button::Button;
};

// A flat tool button that shows its glyph and never takes the focus.
class SpeedButton : public Button {
public:
    SpeedButton(Form& owner, std::string name, Handle* parent);
};

} // namespace tk
