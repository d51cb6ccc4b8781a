// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Control.h"

#include <string>

class QGroupBox;

namespace tk {

// A framed group with a caption; the places of its controls are relative to its top left corner.
class GroupBox : public Control {
public:
    GroupBox(Form& owner, std::string name, QWidget* parent);
    std::string Caption() const;
    void SetCaption(const std::string& caption);

private:
    QGroupBox* box_;
};

} // namespace tk
