// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/win32/OpenMenu.h"

#include "support/win32/RealInput.h"
#include "toolkit/win32/Native.h"

#include <optional>

namespace user::win32 {
namespace {

// The system's class of the windows that show menus.
constexpr const wchar_t* kMenuClass = L"#32768";

// Windows are listed from the top: the first shown menu window is the one that opened last.
BOOL CALLBACK TakeFirstShownMenu(HWND window, LPARAM found) {
    // Longer class names are cut to 15 characters, which still cannot equal the six of kMenuClass.
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (lstrcmpW(name, kMenuClass) != 0 || !IsWindowVisible(window))
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    // Ends the listing, so that no menu window further down replaces the one found.
    return FALSE;
}

// Null when this thread shows no menu, since the callback then never writes to found.
HWND OpenMenuWindow() {
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), TakeFirstShownMenu, reinterpret_cast<LPARAM>(&found));
    return found;
}

std::optional<int> PositionOf(HMENU menu, const std::wstring& caption) {
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        wchar_t shown[256] = {};
        GetMenuStringW(menu, UINT(position), shown, 256, MF_BYPOSITION);
        // The whole text must match, and of two equal captions the first position is taken.
        if (caption == shown)
            return position;
    }
    return std::nullopt;
}

} // namespace

bool ClickOpenMenuItem(const std::string& caption) {
    const HWND window = OpenMenuWindow();
    if (window == nullptr)
        return false;
    // The menu window itself tells which menu it shows; the calls for its entries need that
    // handle.
    const auto menu = reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0));
    const std::optional<int> position = PositionOf(menu, tk::ToWide(caption, tk::kProgramTextCodePage));
    RECT item{};
    // Position 0 is a valid entry, so the optional is tested and not its value. The rectangle
    // comes in screen coordinates, as ClickMenuAt takes them.
    if (!position || !GetMenuItemRect(nullptr, menu, UINT(*position), &item))
        return false;
    ClickMenuAt(window, {(item.left + item.right) / 2, (item.top + item.bottom) / 2});
    return true;
}

void CloseOpenMenu() {
    if (const HWND window = OpenMenuWindow(); window != nullptr)
        PressKey(window, VK_ESCAPE);
}

} // namespace user::win32
