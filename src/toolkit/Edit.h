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
    // For a field whose every setting matters, also of the text it already holds.
    void SetChangeOnEverySet(bool every) { changeOnEverySet_ = every; }
    QLineEdit* LineEdit() const { return edit_; }

    Handler OnChange;

private:
    QLineEdit* edit_;
    bool changeOnEverySet_ = false;
};

} // namespace tk
