// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Label.h"

#include "toolkit/qt/Text.h"
#include "toolkit/qt/Widgets.h"

#include <QLabel>

namespace tk {

// Keeps the caption in a QLabel alone, converting it on each read and write.
Label::Label(Form& owner, std::string name, Handle* parent)
    : Control(owner, std::move(name), HandleOf(new QLabel(QtWidget(parent)))) {}

std::string Label::Caption() const {
    return FromQt(static_cast<QLabel*>(QtWidget(*this))->text());
}

void Label::SetCaption(const std::string& caption) {
    static_cast<QLabel*>(QtWidget(*this))->setText(ToQt(caption));
}

// Carries wordWrap_ and centered_ over to the QLabel, so a change to either shows only after this
// has run; the text stays at the top in both cases.
void Label::ShowAlignment() {
    auto* label = static_cast<QLabel*>(QtWidget(*this));
    label->setWordWrap(wordWrap_);
    label->setAlignment(centered_ ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
}

} // namespace tk
