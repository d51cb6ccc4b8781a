// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Control.h"

#include <string>

namespace tk {

// A framed group with a caption; the places of its controls are relative to its top left corner.
class GroupBox : public Control {
public:
    GroupBox(Form& owner, std::string name, Handle* parent);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
};

} // namespace tk
