// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Edit.h"

#include "toolkit/Application.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace tk {

// Qt emits textEdited for the user's changes only, so SetText has to run OnChange itself.
Edit::Edit(Form& owner, std::string name, QWidget* parent)
    : Control(owner, std::move(name), new QLineEdit(parent)), edit_(static_cast<QLineEdit*>(Widget())) {
    LiftLengthLimit(*edit_);
    QObject::connect(edit_, &QLineEdit::textEdited, edit_,
                     [this](const QString&) { Application::Instance().RunHandler(OnChange); });
}

std::string Edit::Text() const {
    return text_.BytesOf(edit_->text());
}

void Edit::SetText(const std::string& text) {
    // Recorded before the early return, so that setting the text already shown still makes it the
    // one FocusAbandoned restores.
    untypedText_ = text;
    if (text == Text() && !changeOnEverySet_)
        return;
    {
        const QSignalBlocker block(edit_);
        text_ = ShownText(text);
        edit_->setText(text_.Shown());
    }
    if (OnChange)
        OnChange();
}

void Edit::FocusEntered() {
    untypedText_ = Text();
}

void Edit::FocusAbandoned() {
    // Without this comparison an untouched field with changeOnEverySet_ would run OnChange
    // whenever its focus is abandoned.
    if (Text() != untypedText_)
        SetText(untypedText_);
}

} // namespace tk
