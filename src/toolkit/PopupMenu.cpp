// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/PopupMenu.h"

#include "toolkit/Application.h"
#include "toolkit/Text.h"

#include <QMenu>

namespace tk {

std::string MenuItem::Caption() const {
    return FromQt(action_->text());
}

void MenuItem::SetEnabled(bool enabled) {
    action_->setEnabled(enabled);
}

bool MenuItem::Enabled() const {
    return action_->isEnabled();
}

PopupMenu::PopupMenu(Form& owner, std::string name, QWidget* parent)
    : Control(owner, std::move(name), new QMenu(parent)), menu_(static_cast<QMenu*>(Widget())) {}

MenuItem& PopupMenu::AddItem(const std::string& name, const std::string& caption) {
    QAction* action = menu_->addAction(ToQt(caption));
    items_.push_back(std::make_unique<MenuItem>(name, action));
    MenuItem* item = items_.back().get();
    // The item's address can be captured because items_ holds pointers: growing the vector moves
    // those, not the items. OnClick is read when the action triggers, so it may be set after
    // AddItem.
    QObject::connect(action, &QAction::triggered, menu_,
                     [item] { Application::Instance().RunHandler(item->OnClick); });
    return *item;
}

// Compares names in the order the items were added; of two with the same name, the first is found.
MenuItem* PopupMenu::Item(const std::string& name) const {
    for (const auto& item : items_)
        if (item->Name() == name)
            return item.get();
    return nullptr;
}

// The handler finishes before the menu opens. popup() then returns at once, without waiting for a
// choice.
void PopupMenu::Popup(const QPoint& at) {
    Application::Instance().RunHandler(OnPopup);
    menu_->popup(at);
}

} // namespace tk
