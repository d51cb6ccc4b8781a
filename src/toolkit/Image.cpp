#include "toolkit/Image.h"

#include "toolkit/Pictures.h"

#include <QLabel>

namespace tk {

Image::Image(Form& owner, std::string name, QWidget* parent)
    : Control(owner, std::move(name), new QLabel(parent)) {
    static_cast<QLabel*>(Widget())->setScaledContents(true);
}

void Image::SetPicture(const std::string& picture) {
    static_cast<QLabel*>(Widget())->setPixmap(Picture(picture));
}

} // namespace tk
