// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGuiApplication>
#include <QPixmap>
#include <array>
#include <string>
#include <vector>

// The drawing of the program's pictures, run at build time; the program loads what it drew.
namespace pictures {

// The names of the pictures of the program's windows, each drawn at every one of tk::kPictureScales. The
// program's icon is drawn at each side it is shown at besides (DrawProgramIcon).
std::vector<std::string> PictureNames();

// The picture of that name drawn at scale percent: the same picture on pixels that many times its size at
// 100, its lines and letters drawn for them rather than stretched. An unknown name gives a null picture.
QPixmap DrawPicture(const std::string& name, int scale = 100);

// The program's icon drawn on a square of side pixels.
QPixmap DrawProgramIcon(int side);

// Qt on its offscreen platform, for the tools that draw during the build, where there is no display.
class OffscreenApplication {
public:
    explicit OffscreenApplication(char* program);

private:
    int argc_ = 3;
    std::array<char, 10> platformOption_{"-platform"};
    std::array<char, 10> offscreen_{"offscreen"};
    std::array<char*, 4> argv_;
    QGuiApplication application_;
};

} // namespace pictures
