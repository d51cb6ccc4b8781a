// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Control.h"

#include <string>

namespace tk {

class PopupMenu;

// A picture stretched over the control.
class Image : public Control {
public:
    Image(Form& owner, std::string name, Handle* parent);
    void SetPicture(const std::string& picture);
    // A right click on the picture opens the menu.
    void SetPopupMenu(PopupMenu& menu);
    // A press and drag on the picture moves its window, as a title bar would.
    void SetMovesWindow();
};

} // namespace tk
