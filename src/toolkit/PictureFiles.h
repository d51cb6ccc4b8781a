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

// The PNG file of the picture of that name, drawn when the program was built and built into it; empty
// for an unknown name. Any toolkit loads its pictures from these.
std::span<const unsigned char> PictureFile(std::string_view name);

} // namespace tk
