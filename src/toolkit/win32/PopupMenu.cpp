// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/PopupMenu.h"

#include "toolkit/Application.h"
#include "toolkit/win32/Native.h"

#include <vector>

namespace tk {
namespace {

// What a menu item is under Win32: an entry of its menu, by its command.
struct MenuEntry {
    HMENU menu;
    UINT command;
};

// The menu of a popup menu and its entries, which live as long as the menu's window.
struct MenuOfWindow {
    MenuOfWindow() : menu(CreatePopupMenu()) {}
    ~MenuOfWindow() { DestroyMenu(menu); }
    MenuOfWindow(const MenuOfWindow&) = delete;
    MenuOfWindow& operator=(const MenuOfWindow&) = delete;

    HMENU menu;
    std::vector<std::unique_ptr<MenuEntry>> entries;
};

constexpr const wchar_t* kMenuProperty = L"TarvoMenu";

MenuOfWindow& MenuOf(const PopupMenu& popup) {
    return *static_cast<MenuOfWindow*>(GetPropW(Hwnd(popup), kMenuProperty));
}

const MenuEntry& EntryOf(const MenuItem& item) {
    return *reinterpret_cast<const MenuEntry*>(item.Action());
}

// A popup menu's window is a hidden child of the window it belongs to, which only holds the menu.
HWND MakeMenuWindow(Handle* parent) {
    HWND window = MakeChild(ContainerClass(), 0, parent);
    ShowWindow(window, SW_HIDE);
    SetPropW(window, kMenuProperty, new MenuOfWindow);
    HookMessages(window, [window](UINT message, WPARAM, LPARAM, LRESULT&) {
        if (message == WM_DESTROY)
            delete static_cast<MenuOfWindow*>(RemovePropW(window, kMenuProperty));
        return false;
    });
    return window;
}

} // namespace

std::string MenuItem::Caption() const {
    const MenuEntry& entry = EntryOf(*this);
    std::wstring caption(std::size_t(GetMenuStringW(entry.menu, entry.command, nullptr, 0, MF_BYCOMMAND)) + 1,
                         L'\0');
    caption.resize(std::size_t(
        GetMenuStringW(entry.menu, entry.command, caption.data(), int(caption.size()), MF_BYCOMMAND)));
    return FromWide(caption, kProgramTextCodePage);
}

void MenuItem::SetEnabled(bool enabled) {
    const MenuEntry& entry = EntryOf(*this);
    EnableMenuItem(entry.menu, entry.command, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

bool MenuItem::Enabled() const {
    const MenuEntry& entry = EntryOf(*this);
    return (GetMenuState(entry.menu, entry.command, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) == 0;
}

PopupMenu::PopupMenu(Form& owner, std::string name, Handle* parent)
    : Control(owner, std::move(name), HandleOf(MakeMenuWindow(parent))) {}

// An entry's command is its place in the menu, counted from 1: 0 is the command of no choice.
MenuItem& PopupMenu::AddItem(const std::string& name, const std::string& caption) {
    MenuOfWindow& menu = MenuOf(*this);
    const auto command = UINT(menu.entries.size() + 1);
    AppendMenuW(menu.menu, MF_STRING, command, ToWide(caption, kProgramTextCodePage).c_str());
    menu.entries.push_back(std::make_unique<MenuEntry>(MenuEntry{menu.menu, command}));
    items_.push_back(std::make_unique<MenuItem>(name, reinterpret_cast<Handle*>(menu.entries.back().get())));
    return *items_.back();
}

// The menu is open until the user chooses or leaves it; then the chosen item's handler runs.
void PopupMenu::Popup(int screenX, int screenY) {
    Application::Instance().RunHandler(OnPopup);
    const auto command =
        UINT(TrackPopupMenuEx(MenuOf(*this).menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, screenX,
                              screenY, GetAncestor(Hwnd(*this), GA_ROOT), nullptr));
    if (command > 0 && command <= items_.size())
        Application::Instance().RunHandler(items_[command - 1]->OnClick);
}

} // namespace tk
