// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Pictures.h"

#include "toolkit/PictureFiles.h"

#include <map>

namespace tk {

// The cache keeps null pictures too, so an unknown name is looked up in the built-in files only
// once. Callers get a copy, which shares its pixels with the cached one until changed.
QPixmap Picture(const std::string& name) {
    static std::map<std::string, QPixmap> loaded;
    if (auto found = loaded.find(name); found != loaded.end())
        return found->second;
    const std::span<const unsigned char> file = PictureFile(name);
    QPixmap picture;
    if (!file.empty())
        picture.loadFromData(file.data(), uint(file.size()), "PNG");
    return loaded.emplace(name, picture).first->second;
}

QPixmap ProgramIcon(int side) {
    return Picture(ProgramIconName(side));
}

} // namespace tk
