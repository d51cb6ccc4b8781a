// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Control.h"

#include <string>
#include <vector>

namespace tk {

// A text of many lines that the user reads, selects and copies, but does not edit.
class Memo : public Control {
public:
    Memo(Form& owner, std::string name, Handle* parent);
    void SetLines(const std::vector<std::string>& lines);
    std::vector<std::string> Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

} // namespace tk
