// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Edit.h"

#include "toolkit/Application.h"
#include "toolkit/qt/EventWatch.h"

#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace tk {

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
    untypedText_ = text;
    if (text == Text() && !changeOnEverySet_)
        return;
    {
        const QSignalBlocker block(edit_);
        text_ = ShownText(text);
        edit_->setText(text_.Shown());
    }
    if (path_) {
        RefreshToolTip();
        if (!edit_->hasFocus())
            ShowStart();
    }
    if (OnChange)
        OnChange();
}

void Edit::ShowAsPath() {
    path_ = true;
    QObject::connect(edit_, &QLineEdit::textEdited, edit_, [this] { RefreshToolTip(); });
    // The start comes back into view when the user leaves the edit. The widget may lose the focus after
    // this control is gone, as its window closes.
    WatchEvents(*edit_, [edit = edit_](QEvent& event) {
        if (event.type() == QEvent::FocusOut)
            edit->setCursorPosition(0);
    });
    RefreshToolTip();
    ShowStart();
}

std::string Edit::ToolTip() const {
    const std::string text = Text();
    if (!path_ || text.empty())
        return Control::ToolTip();
    return Hint().empty() ? text : Hint() + "\n" + text;
}

void Edit::ShowStart() {
    edit_->setCursorPosition(0);
}

void Edit::FocusEntered() {
    untypedText_ = Text();
}

void Edit::FocusAbandoned() {
    if (Text() != untypedText_)
        SetText(untypedText_);
}

} // namespace tk
