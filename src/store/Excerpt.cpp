// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Excerpt.h"

#include <cstdio>

namespace store {
namespace {

constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";
// Plain dots, so that the message stays readable whatever the encoding of the quoted text.
constexpr const char* kEllipsis = "...";

std::string Escaped(unsigned char c) {
    switch (c) {
    case '\r':
        return "\\r";
    case '\n':
        return "\\n";
    case '\t':
        return "\\t";
    default: {
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02X", c);
        return hex;
    }
    }
}

bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

// The bytes of the character at i: a UTF-8 sequence is kept whole, any other byte stands alone.
std::size_t CharacterLength(const std::string& text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length == 1 || i + length > text.size())
        return 1;
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
            return 1;
    return length;
}

} // namespace

std::string Excerpt(const std::string& text, std::size_t most) {
    std::string out;
    std::size_t i = 0;
    for (std::size_t shown = 0; i < text.size() && shown < most; ++shown) {
        if (text.compare(i, 3, kByteOrderMark) == 0) {
            out += "<BOM>";
            i += 3;
            continue;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        if (IsControl(c)) {
            out += Escaped(c);
            ++i;
            continue;
        }
        const std::size_t length = CharacterLength(text, i);
        out.append(text, i, length);
        i += length;
    }
    if (i < text.size())
        out += kEllipsis;
    return out;
}

} // namespace store
