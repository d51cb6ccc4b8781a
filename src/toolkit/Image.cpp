// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Image.h"

#include "toolkit/Pictures.h"
#include "toolkit/PopupMenu.h"

#include <QLabel>

namespace tk {

Image::Image(Form& owner, std::string name, QWidget* parent)
    : Control(owner, std::move(name), new QLabel(parent)) {
    static_cast<QLabel*>(Widget())->setScaledContents(true);
}

void Image::SetPicture(const std::string& picture) {
    static_cast<QLabel*>(Widget())->setPixmap(Picture(picture));
}

// The connection keeps a reference to the menu, so the menu must live as long as the picture can
// be clicked.
void Image::SetPopupMenu(PopupMenu& menu) {
    QWidget* picture = Widget();
    // Qt emits customContextMenuRequested only under this policy; its position is relative to the
    // picture, hence the mapping to the screen.
    picture->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(picture, &QWidget::customContextMenuRequested, picture,
                     [picture, &menu](const QPoint& at) { menu.Popup(picture->mapToGlobal(at)); });
}

} // namespace tk
