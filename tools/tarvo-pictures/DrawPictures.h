// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGuiApplication>
#include <QPixmap>
#include <array>
#include <string>
#include <vector>

// The drawing of the program's pictures, run at build time; the program loads what it drew.
namespace pictures {

// The names of every picture the program shows: the pictures of its windows and its icon at each side
// it is shown at (tk::ProgramIconName).
std::vector<std::string> PictureNames();

// The picture of that name, drawn; an unknown name gives a null picture.
QPixmap DrawPicture(const std::string& name);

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
