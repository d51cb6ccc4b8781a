// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace tk {

// The sides the program's icon is shown at: by the windows, the task bar and the desktop.
inline constexpr std::array kProgramIconSides{16, 22, 24, 32, 48, 64, 128, 256};

// The name of the program's icon as a picture of side pixels.
inline std::string ProgramIconName(int side) {
    return "icon-" + std::to_string(side);
}

// The scales, in percent, that every picture of the windows is drawn at. The program's icon is drawn at
// each of kProgramIconSides instead, at 100 only.
inline constexpr std::array kPictureScales{100, 125, 150, 200, 250, 300};

// The PNG file of the picture of that name drawn at scale percent, one of kPictureScales, when the program
// was built, and built into it; empty for an unknown name or scale. Any toolkit loads its pictures from
// these.
std::span<const unsigned char> PictureFile(std::string_view name, int scale = 100);

// The scale whose pictures suit a screen of that scale in percent (DPI * 100 / 96, or a device pixel ratio
// * 100): the smallest of kPictureScales at or above it, or the largest. A picture drawn for a larger scale
// is shown scaled down, which keeps it sharper than one scaled up.
int PictureScaleFor(int screenScale);

} // namespace tk
