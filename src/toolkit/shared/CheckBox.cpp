// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/CheckBox.h"

namespace tk {

// Shows a new check state and calls OnClick, but only when the state changes.
void CheckBox::SetChecked(bool checked) {
    if (checked == Checked())
        return;
    ShowChecked(checked);
    if (OnClick)
        OnClick();
}

} // namespace tk
