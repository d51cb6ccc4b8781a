// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace store {

// The fields of a configuration record, in record order.
enum class CfgField {
    Index,
    Active,
    Name,
    Res,
    Win,
    Mem,
    Sound,
    CDaudio,
    Joy,
    Shadows,
    Water,
    WaterAlpha,
    Mirrors,
    MirrorAlpha,
    Weapon,
    Chair,
    Fmouse,
    Sens,
    Status,
    Hud,
    PushLat,
    Rate,
    Predict,
    EnvRes,
    PlayerRes,
    Bilinear,
    Mipmap,
    Light,
    Pal,
    Zbuf,
    Vert,
    GLfin,
    Refresh,
    RSync,
    Gamma,
    GammaValue,
    Logo,
    Vsync,
    Tmap,
    Lens,
    Fastmem,
    FastPCI,
    OverClk,
};

enum class FieldKind { Integer, Flag, Text };

struct CfgFieldPlace {
    CfgField field;
    FieldKind kind;
    int offset;
    int width; // characters of a text field
};

// Every field with its place in the 192-byte record, in record order.
std::span<const CfgFieldPlace> CfgFields();
const CfgFieldPlace& FieldOf(CfgField field);

// One configuration record as its 192 bytes. Texts are length-prefixed; the bytes after a text and the
// pad bytes are kept as they are, since a record is written back whole.
class TCfgRecord {
public:
    static constexpr int kSize = 192;
    using Bytes = std::array<unsigned char, kSize>;

    TCfgRecord() { bytes_.fill(0); }
    explicit TCfgRecord(const Bytes& bytes) : bytes_(bytes) {}

    const Bytes& RawBytes() const { return bytes_; }

    std::int32_t Integer(CfgField field) const;
    void SetInteger(CfgField field, std::int32_t value);
    bool Flag(CfgField field) const { return FlagByte(field) != 0; }
    unsigned char FlagByte(CfgField field) const;
    void SetFlag(CfgField field, bool value);
    std::string Text(CfgField field) const;
    // Stores at most the field's width in bytes, never a part of a character.
    void SetText(CfgField field, const std::string& text);

private:
    Bytes bytes_;
};

// The first bytes of text that fit in width. When utf8 is true, a text that is UTF-8 is cut where a
// character begins; any other, such as a name in a Windows code page, is cut as bytes.
std::string CutToWidth(const std::string& text, std::size_t width, bool utf8);

} // namespace store
