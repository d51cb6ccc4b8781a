// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/win32/RealInput.h"

#include "support/win32/MessagePump.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>
#include <iterator>

namespace user::win32 {
namespace {

LPARAM PointParameter(POINT at) {
    return MAKELPARAM(at.x, at.y);
}

// The keyboard's state, which the window procedures read (GetKeyState), with the modifiers held while the
// posted keys are delivered, as the window system holds them for a real key press.
class HeldModifiers {
public:
    explicit HeldModifiers(unsigned modifiers) {
        GetKeyboardState(before_);
        BYTE held[256];
        std::copy(std::begin(before_), std::end(before_), std::begin(held));
        const auto hold = [&](bool down, std::initializer_list<int> keys) {
            for (const int key : keys)
                held[key] = down ? 0x80 : 0;
        };
        hold((modifiers & kShift) != 0, {VK_SHIFT, VK_LSHIFT});
        hold((modifiers & kControl) != 0, {VK_CONTROL, VK_LCONTROL});
        SetKeyboardState(held);
    }
    ~HeldModifiers() { SetKeyboardState(before_); }
    HeldModifiers(const HeldModifiers&) = delete;
    HeldModifiers& operator=(const HeldModifiers&) = delete;

private:
    BYTE before_[256];
};

// The key's scan code, and the bits of a key going up: previously down, in transition.
LPARAM KeyParameter(UINT virtualKey, bool extended, bool up) {
    LPARAM parameter = 1 | LPARAM(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC) << 16);
    if (extended)
        parameter |= LPARAM(1) << 24;
    if (up)
        parameter |= LPARAM(3) << 30;
    return parameter;
}

} // namespace

void ClickAt(HWND window, POINT at, Button button) {
    ASSERT_TRUE(IsWindowVisible(window)) << "a click on a window that is not shown";
    POINT onScreen = at;
    ClientToScreen(window, &onScreen);
    SetCursorPos(onScreen.x, onScreen.y);
    const HWND target = WindowFromPoint(onScreen);
    ASSERT_TRUE(target != nullptr && GetAncestor(target, GA_ROOT) == GetAncestor(window, GA_ROOT))
        << "the click lands outside the window: another window covers the place, or it lies outside";
    POINT inTarget = onScreen;
    ScreenToClient(target, &inTarget);
    const bool left = button == Button::Left;
    PostMessageW(target, left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN, left ? MK_LBUTTON : MK_RBUTTON,
                 PointParameter(inTarget));
    PostMessageW(target, left ? WM_LBUTTONUP : WM_RBUTTONUP, 0, PointParameter(inTarget));
    Deliver();
}

void ClickMenuAt(HWND menu, POINT onScreen) {
    SetCursorPos(onScreen.x, onScreen.y);
    PostMessageW(menu, WM_LBUTTONDOWN, MK_LBUTTON, PointParameter(onScreen));
    PostMessageW(menu, WM_LBUTTONUP, 0, PointParameter(onScreen));
    Deliver();
}

void PressKey(HWND window, UINT virtualKey, unsigned modifiers, bool extended) {
    const HeldModifiers held(modifiers);
    PostMessageW(window, WM_KEYDOWN, virtualKey, KeyParameter(virtualKey, extended, false));
    PostMessageW(window, WM_KEYUP, virtualKey, KeyParameter(virtualKey, extended, true));
    Deliver();
}

void TypeCharacter(HWND window, wchar_t character) {
    const SHORT key = VkKeyScanW(character);
    const unsigned shifts = key == -1 ? 0 : unsigned(HIBYTE(key));
    // A key of the layout that needs no more than Shift: else the character comes without a key.
    if (key != -1 && (shifts & ~1u) == 0) {
        PressKey(window, LOBYTE(key), (shifts & 1u) != 0 ? kShift : kNoModifier);
        return;
    }
    PostMessageW(window, WM_CHAR, character, 1);
    Deliver();
}

} // namespace user::win32
