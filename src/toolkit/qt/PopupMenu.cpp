// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/PopupMenu.h"

#include "toolkit/Application.h"
#include "toolkit/qt/Text.h"
#include "toolkit/qt/Widgets.h"

#include <QMenu>

namespace tk {

// Builds a QMenu whose actions each have a MenuItem. Caption and enabled state are kept in the
// QAction, and triggering it runs the item's OnClick.
std::string MenuItem::Caption() const {
    return FromQt(QtAction(*this)->text());
}

void MenuItem::SetEnabled(bool enabled) {
    QtAction(*this)->setEnabled(enabled);
}

bool MenuItem::Enabled() const {
    return QtAction(*this)->isEnabled();
}

PopupMenu::PopupMenu(Form& owner, std::string name, Handle* parent)
    : Control(owner, std::move(name), HandleOf(new QMenu(QtWidget(parent)))) {}

MenuItem& PopupMenu::AddItem(const std::string& name, const std::string& caption) {
    QMenu* menu = QtMenu(*this);
    QAction* action = menu->addAction(ToQt(caption));
    items_.push_back(std::make_unique<MenuItem>(name, HandleOf(action)));
    // The item lives on the heap, so this pointer and the returned reference hold while items_
    // grows. OnClick is read at the click, so it may be set after AddItem.
    MenuItem* item = items_.back().get();
    QObject::connect(action, &QAction::triggered, menu,
                     [item] { Application::Instance().RunHandler(item->OnClick); });
    return *item;
}

void PopupMenu::Popup(int screenX, int screenY) {
    // Runs before the menu appears, so the handler can still enable or disable items.
    Application::Instance().RunHandler(OnPopup);
    // Returns at once, without waiting for a choice.
    QtMenu(*this)->popup(QPoint(screenX, screenY));
}

} // namespace tk
