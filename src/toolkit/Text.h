#pragma once

#include <QString>
#include <string>

namespace tk {

// Texts outside the toolkit are 8-bit strings in the local code page.
inline QString ToQt(const std::string& text) {
    return QString::fromLocal8Bit(text.data(), qsizetype(text.size()));
}
inline std::string FromQt(const QString& text) {
    return text.toLocal8Bit().toStdString();
}

// A carriage return in a message text is a line break.
inline QString MessageText(const std::string& text) {
    return ToQt(text).replace(QChar('\r'), QChar('\n'));
}

} // namespace tk
