// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Control.h"

#include <string>

namespace tk {

// A static text; a label without a size takes the size of its caption.
class Label : public Control {
public:
    Label(Form& owner, std::string name, Handle* parent);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    void SetWordWrap(bool wrap);
    void SetCentered(bool centered);

private:
    // The platform part: lays the caption out as the two settings say.
    void ShowAlignment();

    bool wordWrap_ = false;
    bool centered_ = false;
};

} // namespace tk
