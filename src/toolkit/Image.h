#pragma once

#include "toolkit/Control.h"

#include <string>

namespace tk {

// A picture stretched over the control.
class Image : public Control {
public:
    Image(Form& owner, std::string name, QWidget* parent);
    void SetPicture(const std::string& picture);
};

} // namespace tk
