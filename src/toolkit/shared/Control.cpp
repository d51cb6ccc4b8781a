// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Control.h"

#include "toolkit/Form.h"

namespace tk {

// Leaves the focus to the owning form, which moves it and knows the active control, and renews the
// tool tip with the hint.
void Control::SetFocus() {
    owner_.MoveFocus(*this);
}

bool Control::Focused() const {
    return owner_.ActiveControl() == this;
}

void Control::SetHint(const std::string& hint) {
    hint_ = hint;
    RefreshToolTip();
}

} // namespace tk
