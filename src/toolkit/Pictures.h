// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <string>

namespace tk {

// The program's pictures by name, drawn on first use (see Pictures.cpp for the list). An unknown
// name gives a null picture.
QPixmap Picture(const std::string& name);

// The program's icon drawn on a square of side pixels, for the windows, the task bar and the desktop's
// icon theme, each at the sizes it asks for. Picture("icon") is this at 32 pixels.
QPixmap ProgramIcon(int side);

} // namespace tk
