// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/PopupMenu.h"

namespace tk {

// Finds the first item of that exact name; the menu keeps owning it.
MenuItem* PopupMenu::Item(const std::string& name) const {
    for (const auto& item : items_)
        if (item->Name() == name)
            return item.get();
    return nullptr;
}

} // namespace tk
