// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Control.h"

#include <memory>
#include <string>
#include <vector>

class QMenu;
class QPoint;
class QAction;

namespace tk {

class MenuItem {
public:
    MenuItem(std::string name, QAction* action) : name_(std::move(name)), action_(action) {}
    const std::string& Name() const { return name_; }
    std::string Caption() const;
    void SetEnabled(bool enabled);
    bool Enabled() const;
    QAction* Action() const { return action_; }

    Handler OnClick;

private:
    std::string name_;
    QAction* action_;
};

// A right-click menu attached to a list. OnPopup runs just before it opens, so that it can set up its items.
class PopupMenu : public Control {
public:
    PopupMenu(Form& owner, std::string name, QWidget* parent);
    MenuItem& AddItem(const std::string& name, const std::string& caption);
    MenuItem* Item(const std::string& name) const;
    void Popup(const QPoint& at);
    QMenu* Menu() const { return menu_; }

    Handler OnPopup;

private:
    QMenu* menu_;
    std::vector<std::unique_ptr<MenuItem>> items_;
};

} // namespace tk
