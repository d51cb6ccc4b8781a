// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the start-up: the Qt modules the program uses, a frameless picture window of the start
// window's size shown, and a hidden window of the settings window's size holding the rest of the widgets,
// so that the program has as many widgets as Tarvo (the number is its argument).
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const int widgets = argc > 1 ? std::atoi(argv[1]) : 0;
    QLabel picture(nullptr, Qt::Window | Qt::FramelessWindowHint);
    picture.setFixedSize(299, 264);
    QPixmap pixmap(299, 264);
    pixmap.fill(QColor(40, 25, 15));
    picture.setPixmap(pixmap);
    picture.setScaledContents(true);
    QWidget settings;
    settings.setFixedSize(326, 308);
    while (QApplication::allWidgets().size() < widgets)
        new QWidget(&settings);
    picture.show();
    return QApplication::exec();
}
