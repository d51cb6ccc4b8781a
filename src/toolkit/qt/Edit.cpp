// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Edit.h"

#include "toolkit/Application.h"
#include "toolkit/qt/EventWatch.h"
#include "toolkit/qt/Text.h"
#include "toolkit/qt/Widgets.h"

#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace tk {

Edit::Edit(Form& owner, std::string name, Handle* parent)
    : Control(owner, std::move(name), HandleOf(new QLineEdit(QtWidget(parent)))) {
    LiftLengthLimit(*QtLineEdit(*this));
    QObject::connect(QtLineEdit(*this), &QLineEdit::textEdited, QtLineEdit(*this),
                     [this](const QString&) { Application::Instance().RunHandler(OnChange); });
}

// setText_ is the last text put in by code; it is passed along so that the widget's text can be
// matched with its original bytes.
std::string Edit::Text() const {
    return ShownText(setText_).BytesOf(QtLineEdit(*this)->text());
}

void Edit::ShowText(const std::string& text) {
    const QSignalBlocker block(QtLineEdit(*this));
    QtLineEdit(*this)->setText(ToQt(text));
}

bool Edit::Editing() const {
    return QtLineEdit(*this)->hasFocus();
}

void Edit::ShowAsPath() {
    path_ = true;
    QObject::connect(QtLineEdit(*this), &QLineEdit::textEdited, QtLineEdit(*this),
                     [this] { RefreshToolTip(); });
    // The start comes back into view when the user leaves the edit. The widget may lose the focus after
    // this control is gone, as its window closes.
    WatchEvents(*QtLineEdit(*this), [edit = QtLineEdit(*this)](QEvent& event) {
        if (event.type() == QEvent::FocusOut)
            edit->setCursorPosition(0);
    });
    RefreshToolTip();
    ShowStart();
}

void Edit::ShowStart() {
    QtLineEdit(*this)->setCursorPosition(0);
}

} // namespace tk
