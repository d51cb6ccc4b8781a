// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/win32/Native.h"

#include <map>
#include <tuple>

namespace tk {

// The height is the characters' own, without the internal leading, as Qt's pixel size is: MS Sans Serif
// at 8 point is 11 pixels high on a screen of 96 dots an inch.
HFONT FontOf(const FontChoice& font) {
    static std::map<std::tuple<std::string, int, bool, bool>, HFONT> made;
    const auto key = std::make_tuple(font.family, font.pixelHeight, font.bold, font.italic);
    if (const auto known = made.find(key); known != made.end())
        return known->second;
    LOGFONTW description{};
    description.lfHeight = -font.pixelHeight;
    description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    description.lfItalic = font.italic ? TRUE : FALSE;
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfQuality = DEFAULT_QUALITY;
    lstrcpynW(description.lfFaceName, ToWide(font.family).c_str(), LF_FACESIZE);
    return made.emplace(key, CreateFontIndirectW(&description)).first->second;
}

} // namespace tk
