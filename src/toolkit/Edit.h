// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Control.h"

#include <string>

namespace tk {

// A one-line edit of any length. Setting its text from code runs the change handler only when the text
// differs. Its text comes back with the bytes it was set with until the user changes it.
class Edit : public Control {
public:
    Edit(Form& owner, std::string name, Handle* parent);

    std::string Text() const;
    void SetText(const std::string& text);
    // For a field whose every setting matters, also of the text it already holds.
    void SetChangeOnEverySet(bool every) { changeOnEverySet_ = every; }
    // For a path, whose start tells most: unless the user is editing it, the start of a text too long to
    // see whole is in view, and the tool tip shows the whole text below the hint.
    void ShowAsPath();

    Handler OnChange;

protected:
    std::string ToolTip() const override;
    // What the user typed since the field took the focus, or since the program last set its text, goes.
    void FocusEntered() override;
    void FocusAbandoned() override;

private:
    // The platform part: the text shown without the change handler, the start of it brought into view,
    // and whether the user is in the field now.
    void ShowText(const std::string& text);
    void ShowStart();
    bool Editing() const;

    std::string setText_;     // the bytes the text was last set with, which it stands for while it is shown
    std::string untypedText_; // the text when the focus came or the program set it
    bool changeOnEverySet_ = false;
    bool path_ = false;
};

} // namespace tk
