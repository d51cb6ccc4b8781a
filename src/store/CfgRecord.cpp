// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/CfgRecord.h"

#include "store/Encoding.h"

#include <algorithm>
#include <stdexcept>

namespace store {

namespace {

using enum CfgField;
using enum FieldKind;

// Maps the 192 bytes of a configuration record to typed fields through one table of offsets. The
// accessors look their field up with FieldOf, which uses the enum value as the index, so table and
// enum must keep the same order. A text takes one length byte plus its width: Name at 5 with width
// 50 ends at 55, and Res follows at 56. Gaps such as 161 to 163 in front of Refresh are pad bytes
// that no accessor touches.
constexpr std::array kFields{
    CfgFieldPlace{Index, Integer, 0, 0},     CfgFieldPlace{Active, Flag, 4, 0},
    CfgFieldPlace{Name, Text, 5, 50},        CfgFieldPlace{Res, Integer, 56, 0},
    CfgFieldPlace{Win, Flag, 60, 0},         CfgFieldPlace{Mem, Text, 61, 10},
    CfgFieldPlace{Sound, Flag, 72, 0},       CfgFieldPlace{CDaudio, Flag, 73, 0},
    CfgFieldPlace{Joy, Flag, 74, 0},         CfgFieldPlace{Shadows, Flag, 75, 0},
    CfgFieldPlace{Water, Flag, 76, 0},       CfgFieldPlace{WaterAlpha, Text, 77, 10},
    CfgFieldPlace{Mirrors, Flag, 88, 0},     CfgFieldPlace{MirrorAlpha, Text, 89, 10},
    CfgFieldPlace{Weapon, Flag, 100, 0},     CfgFieldPlace{Chair, Flag, 101, 0},
    CfgFieldPlace{Fmouse, Flag, 102, 0},     CfgFieldPlace{Sens, Text, 103, 5},
    CfgFieldPlace{Status, Flag, 109, 0},     CfgFieldPlace{Hud, Flag, 110, 0},
    CfgFieldPlace{PushLat, Text, 111, 8},    CfgFieldPlace{Rate, Text, 120, 10},
    CfgFieldPlace{Predict, Flag, 131, 0},    CfgFieldPlace{EnvRes, Text, 132, 10},
    CfgFieldPlace{PlayerRes, Text, 143, 10}, CfgFieldPlace{Bilinear, Flag, 154, 0},
    CfgFieldPlace{Mipmap, Flag, 155, 0},     CfgFieldPlace{Light, Flag, 156, 0},
    CfgFieldPlace{Pal, Flag, 157, 0},        CfgFieldPlace{Zbuf, Flag, 158, 0},
    CfgFieldPlace{Vert, Flag, 159, 0},       CfgFieldPlace{GLfin, Flag, 160, 0},
    CfgFieldPlace{Refresh, Integer, 164, 0}, CfgFieldPlace{RSync, Flag, 168, 0},
    CfgFieldPlace{Gamma, Flag, 169, 0},      CfgFieldPlace{GammaValue, Text, 170, 10},
    CfgFieldPlace{Logo, Flag, 181, 0},       CfgFieldPlace{Vsync, Flag, 182, 0},
    CfgFieldPlace{Tmap, Flag, 183, 0},       CfgFieldPlace{Lens, Flag, 184, 0},
    CfgFieldPlace{Fastmem, Flag, 185, 0},    CfgFieldPlace{FastPCI, Flag, 186, 0},
    CfgFieldPlace{OverClk, Integer, 188, 0},
};

// The last field is a four-byte integer at 188, so it has to end exactly at 192.
static_assert(kFields.back().offset + 4 == TCfgRecord::kSize);

// The length of the UTF-8 character that lead begins; 0 for a byte that begins none (a continuation byte,
// the start of an overlong form or of a code point above U+10FFFF).
std::size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead < 0xC2)
        return 0;
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    return lead < 0xF5 ? 4 : 0;
}

// Whether text is well-formed UTF-8: whole characters in their shortest form, no surrogates, nothing
// above U+10FFFF.
bool IsUtf8(const std::string& text) {
    // The least code point that needs each length, indexed by length; a smaller one is an overlong
    // form.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = Utf8Length(lead);
        // Checked before the following bytes are read, so a character cut off at the end of the
        // text is never read past it.
        if (length == 0 || text.size() - at < length)
            return false;
        // The shift leaves the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four. C3 A9 gives 3, then 3 * 64 + 41 = 233.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < kLeast[length] || (code >= 0xD800 && code < 0xE000) || code > 0x10FFFF)
            return false;
        at += length;
    }
    return true;
}

} // namespace

std::span<const CfgFieldPlace> CfgFields() {
    return kFields;
}

const CfgFieldPlace& FieldOf(CfgField field) {
    const auto& place = kFields[static_cast<std::size_t>(field)];
    // Catches a table entry moved out of enum order, which would otherwise read or write another
    // field's bytes.
    if (place.field != field)
        throw std::logic_error("configuration field table out of order");
    return place;
}

std::int32_t TCfgRecord::Integer(CfgField field) const {
    const int at = FieldOf(field).offset;
    std::uint32_t value = 0;
    // The lowest byte comes first in the record, whatever the machine's own order: 2C 01 00 00
    // reads as 300.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | bytes_[std::size_t(at + i)];
    return static_cast<std::int32_t>(value);
}

void TCfgRecord::SetInteger(CfgField field, std::int32_t value) {
    const int at = FieldOf(field).offset;
    auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i, bits >>= 8)
        bytes_[std::size_t(at + i)] = static_cast<unsigned char>(bits & 0xFF);
}

// Gives the byte as stored, so a caller can tell 1 from other nonzero values, which Flag can't.
unsigned char TCfgRecord::FlagByte(CfgField field) const {
    return bytes_[std::size_t(FieldOf(field).offset)];
}

void TCfgRecord::SetFlag(CfgField field, bool value) {
    bytes_[std::size_t(FieldOf(field).offset)] = value ? 1 : 0;
}

std::string TCfgRecord::Text(CfgField field) const {
    const auto& place = FieldOf(field);
    // A length byte larger than the field is held to the width, so a damaged record can't run into
    // the next field: 200 in Sens gives 5 bytes.
    const auto length = std::min<int>(bytes_[std::size_t(place.offset)], place.width);
    const auto* first = bytes_.data() + place.offset + 1;
    return std::string(first, first + length);
}

void TCfgRecord::SetText(CfgField field, const std::string& text) {
    const auto& place = FieldOf(field);
    const std::string cut = CutToWidth(text, std::size_t(place.width), kLocalEncodingIsUtf8);
    // The length fits in one byte because no field is wider than 50.
    bytes_[std::size_t(place.offset)] = static_cast<unsigned char>(cut.size());
    std::copy(cut.begin(), cut.end(), bytes_.begin() + place.offset + 1);
}

std::string CutToWidth(const std::string& text, std::size_t width, bool utf8) {
    if (text.size() <= width)
        return text;
    std::size_t cut = width;
    auto continues = [&](std::size_t at) { return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; };
    if (utf8 && IsUtf8(text)) {
        // The byte at cut is the first one dropped; while it continues a character, that character
        // would be split. With width 5, "abcdé" has 6 bytes, byte 5 is a continuation, and the cut
        // moves back to 4.
        while (cut > 0 && continues(cut))
            --cut;
    }
    return text.substr(0, cut);
}

} // namespace store
