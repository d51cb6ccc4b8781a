// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Buttons.h"

namespace tk {

void Button::Click() {
    if (OnClick)
        OnClick();
}

} // namespace tk
