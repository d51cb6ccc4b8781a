// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Memo.h"

#include "toolkit/qt/Text.h"
#include "toolkit/qt/Widgets.h"

#include <QPlainTextEdit>

namespace tk {

Memo::Memo(Form& owner, std::string name, Handle* parent)
    : Control(owner, std::move(name), HandleOf(new QPlainTextEdit(QtWidget(parent)))) {
    auto* text = static_cast<QPlainTextEdit*>(QtWidget(*this));
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
}

// The lines keep their bytes: what is shown of them is only their picture.
void Memo::SetLines(const std::vector<std::string>& lines) {
    lines_ = lines;
    QStringList shown;
    for (const std::string& line : lines)
        shown.push_back(ToQt(line));
    static_cast<QPlainTextEdit*>(QtWidget(*this))->setPlainText(shown.join(QChar('\n')));
}

} // namespace tk
