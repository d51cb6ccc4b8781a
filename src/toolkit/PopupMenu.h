// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Control.h"

#include <memory>
#include <string>
#include <vector>

namespace tk {

class MenuItem {
public:
    MenuItem(std::string name, Handle* action) : name_(std::move(name)), action_(action) {}
    const std::string& Name() const { return name_; }
    std::string Caption() const;
    void SetEnabled(bool enabled);
    bool Enabled() const;
    Handle* Action() const { return action_; }

    Handler OnClick;

private:
    std::string name_;
    Handle* action_;
};

// A right-click menu attached to a list. OnPopup runs just before it opens, so that it can set up its items.
class PopupMenu : public Control {
public:
    PopupMenu(Form& owner, std::string name, Handle* parent);
    MenuItem& AddItem(const std::string& name, const std::string& caption);
    MenuItem* Item(const std::string& name) const;
    // Opens the menu at a point of the screen.
    void Popup(int screenX, int screenY);

    Handler OnPopup;

private:
    std::vector<std::unique_ptr<MenuItem>> items_;
};

} // namespace tk
