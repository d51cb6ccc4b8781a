// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture of the program into FOLDER: each picture of its windows NAME at 100 percent as
// NAME.png and at each other scale as NAME@SCALE.png, and its icon at each side as icon-SIDE.png.
// Needs no display.
#include "DrawPictures.h"
#include "toolkit/PictureFiles.h"

#include <QDir>
#include <QString>
#include <iostream>

namespace {

QString FileName(const std::string& name, int scale) {
    const QString picture = QString::fromStdString(name);
    return (scale == 100 ? picture : picture + '@' + QString::number(scale)) + ".png";
}

bool Save(const QPixmap& picture, const QDir& folder, const QString& file) {
    const QString path = folder.filePath(file);
    if (picture.save(path, "PNG"))
        return true;
    std::cerr << "tarvo-pictures: cannot write " << path.toStdString() << '\n';
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tarvo-pictures FOLDER\n";
        return 2;
    }
    const pictures::OffscreenApplication application(argv[0]);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(".")) {
        std::cerr << "tarvo-pictures: cannot create " << argv[1] << '\n';
        return 1;
    }
    for (const std::string& name : pictures::PictureNames())
        for (int scale : tk::kPictureScales)
            if (!Save(pictures::DrawPicture(name, scale), folder, FileName(name, scale)))
                return 1;
    for (int side : tk::kProgramIconSides)
        if (!Save(pictures::DrawProgramIcon(side), folder, FileName(tk::ProgramIconName(side), 100)))
            return 1;
    return 0;
}
