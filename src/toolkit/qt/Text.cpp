// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/Text.h"

#include <QByteArrayView>
#include <QLineEdit>
#include <QStringDecoder>
#include <QValidator>
#include <array>
#include <limits>

namespace tk {
namespace {

// Windows-1252 from 0x80 to 0x9F; its five unassigned bytes stand for the C1 controls of the same number.
constexpr std::array<char16_t, 32> kWindows1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString FromWindows1252(const std::string& bytes) {
    QString text;
    text.reserve(qsizetype(bytes.size()));
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        text.append(QChar(code >= 0x80 && code < 0xA0 ? kWindows1252High[code - 0x80] : char16_t(code)));
    }
    return text;
}

QString FromUtf8(const std::string& bytes) {
    // A byte-order mark at the start is part of the text, not a mark to drop.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

class StoredBytesLimit : public QValidator {
public:
    StoredBytesLimit(std::size_t bytes, QObject* parent) : QValidator(parent), bytes_(bytes) {}
    // Only typing is turned away; a longer text that the program shows stays as it is.
    State validate(QString& input, int&) const override {
        return FromQt(input).size() <= bytes_ ? Acceptable : Invalid;
    }

private:
    std::size_t bytes_;
};

} // namespace

QString ToQt(const std::string& bytes) {
    const QByteArrayView view(bytes.data(), qsizetype(bytes.size()));
    return view.isValidUtf8() ? FromUtf8(bytes) : FromWindows1252(bytes);
}

std::string FromQt(const QString& text) {
    return text.toLocal8Bit().toStdString();
}

void LiftLengthLimit(QLineEdit& edit) {
    edit.setMaxLength(std::numeric_limits<int>::max());
}

void LimitStoredBytes(QLineEdit& edit, std::size_t bytes) {
    edit.setValidator(new StoredBytesLimit(bytes, &edit));
}

} // namespace tk
