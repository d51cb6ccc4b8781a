// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Control.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tk {

class PopupMenu;
struct FontChoice;

// A list's entries and its selected position (-1: none), as one window hands them to another.
struct ListEntries {
    std::vector<std::string> items;
    int selected = -1;
};

// A drop-down list, pick-only or editable (switched at run time, keeping its entries). Selecting from
// code runs no change handler; a user's choice does, also of the entry already selected, and so does
// every keystroke typed into an editable list. Entries and the edited text come back with the bytes they
// were given until the user changes them; the edited text has no length limit unless one is set.
class ComboBox : public Control {
public:
    // The list's font is given while it is made (nullptr: the one it takes from its parent).
    ComboBox(Form& owner, std::string name, Handle* parent, const FontChoice* font = nullptr);

    void SetItems(const std::vector<std::string>& items);
    std::vector<std::string> Items() const;
    ListEntries Entries() const { return {Items(), ItemIndex()}; }
    // Takes the entries, then selects the position.
    void SetEntries(const ListEntries& entries);
    void Clear();
    void Add(const std::string& item);
    // Removes the entry at index; no entry is selected afterwards.
    void Delete(int index);
    int Count() const;
    std::string Item(int index) const;
    void SetItem(int index, const std::string& text);

    int ItemIndex() const;
    void SetItemIndex(int index);
    std::string Text() const;
    void SetText(const std::string& text);

    void SetEditable(bool editable);
    bool Editable() const;
    // From the next time the list becomes editable, the user types no more than this many bytes of
    // stored text (see LimitStoredBytes).
    void SetMaxTextBytes(std::size_t bytes);
    void SetPopupMenu(PopupMenu& menu);

    Handler OnChange;
    Handler OnDropDown;
    // A character typed into the list while it is editable, Enter as '\r' (see KeyRouting.h).
    std::function<void(char key)> OnKeyPress;

private:
    // An editable list's editor shows the selected entry, whose bytes it then stands for.
    void FollowSelection();

    // The platform part (the rest is shared): the list's window and its editor are hooked to the handlers
    // as they are made. The list shows the entries and the selection as below, without the change handler.
    void ConnectList();
    void ConnectEditor();
    void ShowEntries(); // the entries anew, none selected
    void ShowAdded();   // the last entry, added
    void ShowRemoved(int index);
    void ShowChanged(int index);
    int ShownIndex() const;
    // Selects the entry (-1: none), which an editable list's editor then shows.
    void ShowIndex(int index);
    // The bytes of the editor's text (see editorText_).
    std::string EditedText() const;
    void ShowEditorText(const std::string& text);
    // Keeps the entries and the selection.
    void ShowEditable(bool editable);

    std::vector<std::string> items_; // the bytes each entry was given
    std::string editorText_;         // the bytes the editor's text was last set with
    PopupMenu* popup_ = nullptr;
    std::size_t maxTextBytes_ = 0; // 0: no limit
};

} // namespace tk
