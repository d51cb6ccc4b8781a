#pragma once

namespace tk {
class Button;
class ComboBox;
class Form;
} // namespace tk

// What a person does with the mouse on a shown window.
void ShowAndActivate(tk::Form& form);
void ClickButton(tk::Button& button);
// Opens the list's drop-down with a click and clicks the entry at index in it.
void ChooseEntry(tk::ComboBox& list, int index);
