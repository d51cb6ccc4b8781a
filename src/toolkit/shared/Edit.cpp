// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Edit.h"

namespace tk {

// Sets the field's text, reports it through OnChange and keeps in untypedText_ the text to return
// to. Both entering the field and SetText record that text, so FocusAbandoned undoes only what was
// typed since.
void Edit::SetText(const std::string& text) {
    untypedText_ = text;
    if (text == Text() && !changeOnEverySet_)
        return;
    setText_ = text;
    ShowText(text);
    // A path field's tool tip contains its text, so it must be renewed too.
    if (path_) {
        RefreshToolTip();
        if (!Editing())
            ShowStart();
    }
    if (OnChange)
        OnChange();
}

std::string Edit::ToolTip() const {
    const std::string text = Text();
    if (!path_ || text.empty())
        return Control::ToolTip();
    return Hint().empty() ? text : Hint() + "\n" + text;
}

void Edit::FocusEntered() {
    untypedText_ = Text();
}

void Edit::FocusAbandoned() {
    if (Text() != untypedText_)
        SetText(untypedText_);
}

} // namespace tk
