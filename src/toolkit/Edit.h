// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Control.h"
#include "toolkit/Text.h"

#include <string>

class QLineEdit;

namespace tk {

// A one-line edit of any length. Setting its text from code runs the change handler only when the text
// differs. Its text comes back with the bytes it was set with until the user changes it.
class Edit : public Control {
public:
    Edit(Form& owner, std::string name, QWidget* parent);

    std::string Text() const;
    void SetText(const std::string& text);
    // For a field whose every setting matters, also of the text it already holds.
    void SetChangeOnEverySet(bool every) { changeOnEverySet_ = every; }
    QLineEdit* LineEdit() const { return edit_; }

    Handler OnChange;

protected:
    // What the user typed since the field took the focus, or since the program last set its text, goes.
    void FocusEntered() override;
    void FocusAbandoned() override;

private:
    QLineEdit* edit_;
    ShownText text_;
    std::string untypedText_; // the text when the focus came or the program set it
    bool changeOnEverySet_ = false;
};

} // namespace tk
