// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/CfgRecord.h"

#include "store/Encoding.h"

#include <algorithm>
#include <stdexcept>

namespace store {

namespace {

using enum CfgField;
using enum FieldKind;

constexpr std::array kFields{
    CfgFieldSpec{Index, Integer, 0, 0, ""},
    CfgFieldSpec{Active, Flag, 4, 0, ""},
    CfgFieldSpec{Name, Text, 5, 50, ""},
    CfgFieldSpec{Res, Integer, 56, 0, "cmbRes"},
    CfgFieldSpec{Win, Flag, 60, 0, "chbWin"},
    CfgFieldSpec{Mem, Text, 61, 10, "edtMem"},
    CfgFieldSpec{Sound, Flag, 72, 0, "chbSound"},
    CfgFieldSpec{CDaudio, Flag, 73, 0, "chbCDaudio"},
    CfgFieldSpec{Joy, Flag, 74, 0, "chbJoy"},
    CfgFieldSpec{Shadows, Flag, 75, 0, "chbShadows"},
    CfgFieldSpec{Water, Flag, 76, 0, "chbWater"},
    CfgFieldSpec{WaterAlpha, Text, 77, 10, "edtWater"},
    CfgFieldSpec{Mirrors, Flag, 88, 0, "chbMirrors"},
    CfgFieldSpec{MirrorAlpha, Text, 89, 10, "edtMirrors"},
    CfgFieldSpec{Weapon, Flag, 100, 0, "chbWeapon"},
    CfgFieldSpec{Chair, Flag, 101, 0, "chbChair"},
    CfgFieldSpec{Fmouse, Flag, 102, 0, "chbFmouse"},
    CfgFieldSpec{Sens, Text, 103, 5, "edtSens"},
    CfgFieldSpec{Status, Flag, 109, 0, "chbStatus"},
    CfgFieldSpec{Hud, Flag, 110, 0, "rbtnlHUD"},
    CfgFieldSpec{PushLat, Text, 111, 8, "edtPushLat"},
    CfgFieldSpec{Rate, Text, 120, 10, "edtRate"},
    CfgFieldSpec{Predict, Flag, 131, 0, "chbPredict"},
    CfgFieldSpec{EnvRes, Text, 132, 10, "edtEnvRes"},
    CfgFieldSpec{PlayerRes, Text, 143, 10, "edtPlayerRes"},
    CfgFieldSpec{Bilinear, Flag, 154, 0, "chbBilinear"},
    CfgFieldSpec{Mipmap, Flag, 155, 0, "chbMipmap"},
    CfgFieldSpec{Light, Flag, 156, 0, "chbLight"},
    CfgFieldSpec{Pal, Flag, 157, 0, "chbPal"},
    CfgFieldSpec{Zbuf, Flag, 158, 0, "chbZbuf"},
    CfgFieldSpec{Vert, Flag, 159, 0, "chbVert"},
    CfgFieldSpec{GLfin, Flag, 160, 0, "chbGLfin"},
    CfgFieldSpec{Refresh, Integer, 164, 0, "cmbRefresh"},
    CfgFieldSpec{RSync, Flag, 168, 0, "chbRSync"},
    CfgFieldSpec{Gamma, Flag, 169, 0, "chbGamma"},
    CfgFieldSpec{GammaValue, Text, 170, 10, "edtGamma"},
    CfgFieldSpec{Logo, Flag, 181, 0, "chbLogo"},
    CfgFieldSpec{Vsync, Flag, 182, 0, "chbVsync"},
    CfgFieldSpec{Tmap, Flag, 183, 0, "chbTmap"},
    CfgFieldSpec{Lens, Flag, 184, 0, "chbLens"},
    CfgFieldSpec{Fastmem, Flag, 185, 0, "chbFastmem"},
    CfgFieldSpec{FastPCI, Flag, 186, 0, "chbFastPCI"},
    CfgFieldSpec{OverClk, Integer, 188, 0, "cmbOverClk"},
};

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
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = Utf8Length(lead);
        if (length == 0 || text.size() - at < length)
            return false;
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

std::span<const CfgFieldSpec> CfgFields() {
    return kFields;
}

std::span<const CfgFieldSpec> OptionFields() {
    return CfgFields().subspan(3);
}

const CfgFieldSpec& SpecOf(CfgField field) {
    const auto& spec = kFields[static_cast<std::size_t>(field)];
    if (spec.field != field)
        throw std::logic_error("configuration field table out of order");
    return spec;
}

std::int32_t TCfgRecord::Integer(CfgField field) const {
    const int at = SpecOf(field).offset;
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | bytes_[std::size_t(at + i)];
    return static_cast<std::int32_t>(value);
}

void TCfgRecord::SetInteger(CfgField field, std::int32_t value) {
    const int at = SpecOf(field).offset;
    auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i, bits >>= 8)
        bytes_[std::size_t(at + i)] = static_cast<unsigned char>(bits & 0xFF);
}

unsigned char TCfgRecord::FlagByte(CfgField field) const {
    return bytes_[std::size_t(SpecOf(field).offset)];
}

void TCfgRecord::SetFlag(CfgField field, bool value) {
    bytes_[std::size_t(SpecOf(field).offset)] = value ? 1 : 0;
}

std::string TCfgRecord::Text(CfgField field) const {
    const auto& spec = SpecOf(field);
    const auto length = std::min<int>(bytes_[std::size_t(spec.offset)], spec.width);
    const auto* first = bytes_.data() + spec.offset + 1;
    return std::string(first, first + length);
}

void TCfgRecord::SetText(CfgField field, const std::string& text) {
    const auto& spec = SpecOf(field);
    const std::string cut = CutToWidth(text, std::size_t(spec.width), kLocalEncodingIsUtf8);
    bytes_[std::size_t(spec.offset)] = static_cast<unsigned char>(cut.size());
    std::copy(cut.begin(), cut.end(), bytes_.begin() + spec.offset + 1);
}

std::string CutToWidth(const std::string& text, std::size_t width, bool utf8) {
    if (text.size() <= width)
        return text;
    std::size_t cut = width;
    auto continues = [&](std::size_t at) { return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; };
    if (utf8 && IsUtf8(text)) {
        while (cut > 0 && continues(cut))
            --cut;
    }
    return text.substr(0, cut);
}

} // namespace store
