#pragma once

#include "toolkit/Control.h"

#include <string>

class QLineEdit;

namespace tk {

// A one-line edit. Setting its text from code runs the change handler only when the text differs.
class Edit : public Control {
public:
    Edit(Form& owner, std::string name, QWidget* parent);

    std::string Text() const;
    void SetText(const std::string& text);
    QLineEdit* LineEdit() const { return edit_; }

    Handler OnChange;

private:
    QLineEdit* edit_;
};

} // namespace tk
