// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <functional>
#include <string>

class QWidget;

namespace tk {

// The program's picture of that name drawn at scale percent, one of kPictureScales, when the program was
// built, and loaded on first use. It carries its scale as its device pixel ratio, so that it shows at the
// size of the picture at 100 percent, in as many more pixels. An unknown name or scale gives a null picture.
QPixmap Picture(const std::string& name, int scale = 100);

// The program's icon on a square of side pixels, for the windows, the task bar and the desktop, at each
// of kProgramIconSides in PictureFiles.h; another side gives a null picture. Picture("icon") is this at
// 32 pixels.
QPixmap ProgramIcon(int side);

// Runs show with the scale of the pictures that suit the screen widget is on (PictureScaleFor its device
// pixel ratio), now and again whenever the widget comes to a screen that another scale suits, so that its
// pictures are always the ones drawn for its screen.
void ShowAtScreenScale(QWidget& widget, std::function<void(int scale)> show);

} // namespace tk
