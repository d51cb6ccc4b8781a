// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace tk {
class Button;
class ComboBox;
class Control;
class Edit;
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

// A key pressed while the window is active: it goes to the focused control. A text typed is in the
// encoding of the stored texts; each of its characters is one key press.
void Press(const tk::Form& form, Key key);
void Type(const tk::Form& form, const std::string& text);
// Selects all the text of the focused field with Ctrl+A, so that what is typed next replaces it.
void SelectAll(const tk::Form& form);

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
// Whether the window lies in the middle of the screen's room for windows.
bool CentredOnScreen(const tk::Form& form);
// The text that a field or a list's entry shows, as the characters a person reads, in UTF-8.
std::string ShownTextOf(const tk::Edit& edit);
std::string ShownEntryOf(const tk::ComboBox& list, int index);
// What the tool tip shows when the mouse rests on the control, in UTF-8; "(none)" when none shows.
std::string ToolTipOf(const tk::Control& control);
// Whether the field shows its text from its first character, and whether it shows all of it.
bool ShowsStartOf(const tk::Edit& edit);
bool ShowsWholeTextOf(const tk::Edit& edit);

// Opens the list's drop-down with a click and clicks the entry at index in it.
void ChooseEntry(tk::ComboBox& list, int index);
// Clicks the entry at index in the list's drop-down, which is opening or open.
void PickEntry(tk::ComboBox& list, int index);
// Waits until the list's drop-down, which a click or a key opens, is open; false when it did not open.
bool WaitListOpen(const tk::ComboBox& list);
// Closes the list's open drop-down with Esc, choosing nothing; false when it stayed open.
bool CloseList(const tk::ComboBox& list);

// Clicks the entry with the caption in the popup menu that is open.
void ChooseMenuItem(const std::string& caption);

// Waits as a person does, while the windows go on answering, their timers run and the programs they started
// run, until the condition holds; false when it did not hold within the time.
bool WaitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(5));

} // namespace user
