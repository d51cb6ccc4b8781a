// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's icon with the program's own picture code into an icon theme folder, as
// FOLDER/SIDExSIDE/apps/NAME.png for each side given. Needs no display.
#include "DrawPictures.h"

#include <QDir>
#include <QString>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: tarvo-icons FOLDER NAME SIDE...\n";
        return 2;
    }
    const pictures::OffscreenApplication application(argv[0]);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const int side = std::stoi(argv[i]);
        const QString apps = QString("%1x%1/apps").arg(side);
        const QString path = folder.filePath(apps + "/" + name + ".png");
        if (!folder.mkpath(apps) || !pictures::DrawProgramIcon(side).save(path, "PNG")) {
            std::cerr << "tarvo-icons: cannot write " << path.toStdString() << '\n';
            return 1;
        }
    }
    return 0;
}
