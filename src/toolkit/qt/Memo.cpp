// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Memo.h"

#include "toolkit/qt/Text.h"

#include <QPlainTextEdit>

namespace tk {

Memo::Memo(Form& owner, std::string name, QWidget* parent)
    : Control(owner, std::move(name), new QPlainTextEdit(parent)),
      text_(static_cast<QPlainTextEdit*>(Widget())) {
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
}

// The lines keep their bytes: what is shown of them is only their picture.
void Memo::SetLines(const std::vector<std::string>& lines) {
    lines_ = lines;
    QStringList shown;
    for (const std::string& line : lines)
        shown.push_back(ToQt(line));
    text_->setPlainText(shown.join(QChar('\n')));
}

std::vector<std::string> Memo::Lines() const {
    return lines_;
}

} // namespace tk
