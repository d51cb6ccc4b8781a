// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/win32/Native.h"

#include <map>
#include <tuple>

namespace tk {
namespace {

// Each font made, with the choice it was made from.
std::map<HFONT, FontChoice>& MadeFonts() {
    static std::map<HFONT, FontChoice> made;
    return made;
}

} // namespace

// The height is the characters' own, without the internal leading, as Qt's pixel size is: MS Sans Serif
// at 8 point is 11 pixels high on a screen of 96 dots an inch.
HFONT FontOf(const FontChoice& font, int dpi) {
    static std::map<std::tuple<std::string, int, bool, bool, int>, HFONT> made;
    const auto key = std::make_tuple(font.family, font.pixelHeight, font.bold, font.italic, dpi);
    if (const auto known = made.find(key); known != made.end())
        return known->second;
    LOGFONTW description{};
    description.lfHeight = -Scaled(font.pixelHeight, dpi);
    description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    description.lfItalic = font.italic ? TRUE : FALSE;
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfQuality = DEFAULT_QUALITY;
    lstrcpynW(description.lfFaceName, ToWide(font.family).c_str(), LF_FACESIZE);
    HFONT created = CreateFontIndirectW(&description);
    MadeFonts().emplace(created, font);
    return made.emplace(key, created).first->second;
}

const FontChoice* ChoiceOfFont(HFONT font) {
    const auto found = MadeFonts().find(font);
    return found != MadeFonts().end() ? &found->second : nullptr;
}

} // namespace tk
