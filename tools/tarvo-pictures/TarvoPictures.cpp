// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture of the program into FOLDER as NAME.png, for the build to put into the program.
// Needs no display.
#include "DrawPictures.h"

#include <QDir>
#include <QString>
#include <iostream>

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
    for (const std::string& name : pictures::PictureNames()) {
        const QString path = folder.filePath(QString::fromStdString(name) + ".png");
        if (!pictures::DrawPicture(name).save(path, "PNG")) {
            std::cerr << "tarvo-pictures: cannot write " << path.toStdString() << '\n';
            return 1;
        }
    }
    return 0;
}
