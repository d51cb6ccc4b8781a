// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace tk {
class Button;
class ComboBox;
class Control;
class Form;
class PageControl;
class TabSheet;
} // namespace tk

// A person at a shown window: what a user does (a click, a key, a choice from a list, a focus move) and what
// the user sees of it. The tests of the windows go through here only, so that the same test source runs
// against every implementation of the toolkit; each implementation makes the clicks and key presses reach
// the window through its window system, as the user's own do.
namespace user {

// The keys the tests press, by name.
enum class Key { Tab, BackTab, Return, Enter, Escape, Space, Backspace, Delete, Down, F1, F4 };

void Click(const tk::Control& control);
// A right click at a place of the control (from its top left corner) that no other control covers, which
// opens the control's popup menu where it has one.
void RightClickAt(const tk::Control& control, int x, int y);
void ClickTab(const tk::PageControl& pages, const tk::TabSheet& page);

// A key pressed while the window is active: it goes to the focused control.
void Press(const tk::Form& form, Key key);
void Type(const tk::Form& form, const std::string& text);

// Keys typed and pressed straight into the control, which need no shown window (an editable list takes them
// in its text).
void TypeInto(const tk::Control& control, const std::string& text);
void PressIn(const tk::Control& control, Key key);
// What the window system reports of a user's click or choice from a list, which needs no shown window.
void ReportClick(const tk::Button& button);
void ReportChoice(const tk::ComboBox& list, int index);

// Shows the window and waits until it is the active one, as a person sees it.
bool ShowActive(tk::Form& form);
// Waits until the window is the active one; false when it does not become active.
bool WaitActive(const tk::Form& form);
// Closes the window from its close box, as the window system does.
void CloseBox(const tk::Form& form);
// Whether the window system's focus is on the control, as the user sees it.
bool SeesFocus(const tk::Control& control);

// Opens the list's drop-down with a click and clicks the entry at index in it.
void ChooseEntry(tk::ComboBox& list, int index);
// Clicks the entry at index in the list's drop-down, which is opening or open.
void PickEntry(tk::ComboBox& list, int index);

// Clicks the entry with the caption in the popup menu that is open.
void ChooseMenuItem(const std::string& caption);

// Waits as a person does, while the windows go on answering, their timers run and the programs they started
// run, until the condition holds; false when it did not hold within the time.
bool WaitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(5));

} // namespace user
