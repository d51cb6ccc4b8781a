// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/win32/Native.h"

// A person's mouse and keyboard under Win32: the window messages that the window system posts for a real
// click or key press, posted the same way and delivered to the program's loop (MessagePump.h).
namespace user::win32 {

enum class Button { Left, Right };

// A click at a point of the window's client area: the cursor goes there, and the press and the release go
// to the window that the window system finds at that point of the screen, as for the real mouse.
void ClickAt(HWND window, POINT at, Button button = Button::Left);
// A click at a point of the screen on an open menu, whose loop takes the point as it is.
void ClickMenuAt(HWND menu, POINT onScreen);

// The modifiers held while a key goes down.
enum Modifier : unsigned { kNoModifier = 0, kShift = 1u << 0, kControl = 1u << 1 };

// A key pressed and released while window has the focus, with the modifiers held; an extended key is one of
// those beside the typing keys (the arrows, Delete, the keypad's Enter). The loop's translation of the key
// gives the character it types, as for the real keyboard.
void PressKey(HWND window, UINT virtualKey, unsigned modifiers = kNoModifier, bool extended = false);
// A character typed while window has the focus: with the key that gives it in the keyboard's layout, or,
// where none does, as an input method types it.
void TypeCharacter(HWND window, wchar_t character);

} // namespace user::win32
