#include "toolkit/Edit.h"

#include "toolkit/Application.h"
#include "toolkit/Text.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace tk {

Edit::Edit(Form& owner, std::string name, QWidget* parent)
    : Control(owner, std::move(name), new QLineEdit(parent)), edit_(static_cast<QLineEdit*>(Widget())) {
    QObject::connect(edit_, &QLineEdit::textEdited, edit_,
                     [this](const QString&) { Application::Instance().RunHandler(OnChange); });
}

std::string Edit::Text() const {
    return FromQt(edit_->text());
}

void Edit::SetText(const std::string& text) {
    if (text == Text() && !changeOnEverySet_)
        return;
    {
        const QSignalBlocker block(edit_);
        edit_->setText(ToQt(text));
    }
    if (OnChange)
        OnChange();
}

} // namespace tk
