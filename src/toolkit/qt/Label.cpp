// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Label.h"

#include "toolkit/qt/Text.h"

#include <QLabel>

namespace tk {

Label::Label(Form& owner, std::string name, QWidget* parent)
    : Control(owner, std::move(name), new QLabel(parent)), label_(static_cast<QLabel*>(Widget())) {}

std::string Label::Caption() const {
    return FromQt(label_->text());
}

void Label::SetCaption(const std::string& caption) {
    label_->setText(ToQt(caption));
}

void Label::SetWordWrap(bool wrap) {
    label_->setWordWrap(wrap);
}

void Label::SetCentered(bool centered) {
    label_->setAlignment(centered ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
}

} // namespace tk
