// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <string>

namespace tk {

// The program's pictures by name, drawn when the program was built and loaded on first use. An unknown
// name gives a null picture.
QPixmap Picture(const std::string& name);

// The program's icon on a square of side pixels, for the windows, the task bar and the desktop, at each
// of kProgramIconSides in PictureFiles.h; another side gives a null picture. Picture("icon") is this at
// 32 pixels.
QPixmap ProgramIcon(int side);

} // namespace tk
