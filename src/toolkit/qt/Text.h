// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstddef>
#include <string>
#include <utility>

class QLineEdit;

namespace tk {

// Texts outside the toolkit are the bytes the files hold. One that is valid UTF-8 is shown as UTF-8, any
// other as Windows-1252, the code page of the files that come from Windows; every byte shows as a
// character of its own.
QString ToQt(const std::string& bytes);
// A text the user typed, in the local 8-bit encoding: UTF-8, or on Windows the ANSI code page.
std::string FromQt(const QString& text);

// A text as a control shows it, with the bytes it was shown from: while the control still shows it, the
// text goes back with those very bytes, so that a text nobody edited is written back unchanged.
class ShownText {
public:
    ShownText() = default;
    explicit ShownText(std::string bytes) : bytes_(std::move(bytes)), shown_(ToQt(bytes_)) {}

    const std::string& Bytes() const { return bytes_; }
    const QString& Shown() const { return shown_; }
    // The bytes behind what the control shows now.
    std::string BytesOf(const QString& shown) const { return shown == shown_ ? bytes_ : FromQt(shown); }

private:
    std::string bytes_;
    QString shown_;
};

// Qt cuts an edit's text at 32767 characters; ours hold a line of any length.
void LiftLengthLimit(QLineEdit& edit);
// The user's typing stops where the text, as it is stored (FromQt), would grow past bytes: a character that
// would not fit whole is not taken, nor is a paste that would not fit.
void LimitStoredBytes(QLineEdit& edit, std::size_t bytes);

// A carriage return in a message text is a line break.
inline QString MessageText(const std::string& text) {
    return ToQt(text).replace(QChar('\r'), QChar('\n'));
}

} // namespace tk
