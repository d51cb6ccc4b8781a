// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/ComboBox.h"

namespace tk {

// Keeps the entries in items_ and has the platform part show each change, always after items_
// itself has changed. The selection is read back from the platform part through ShownIndex.
// FollowSelection copies the selected entry into editorText_ and must run after each step that can
// move the selection or change its text.
void ComboBox::SetItems(const std::vector<std::string>& items) {
    items_ = items;
    ShowEntries();
    FollowSelection();
}

std::vector<std::string> ComboBox::Items() const {
    return items_;
}

void ComboBox::SetEntries(const ListEntries& entries) {
    SetItems(entries.items);
    SetItemIndex(entries.selected);
}

void ComboBox::Clear() {
    SetItems({});
}

void ComboBox::Add(const std::string& item) {
    items_.push_back(item);
    ShowAdded();
    FollowSelection();
}

void ComboBox::Delete(int index) {
    // The index must be that of an existing entry; nothing checks it here.
    items_.erase(items_.begin() + index);
    ShowRemoved(index);
    // A deletion leaves nothing selected, whichever entry went.
    ShowIndex(-1);
    FollowSelection();
}

int ComboBox::Count() const {
    return int(items_.size());
}

std::string ComboBox::Item(int index) const {
    return index >= 0 && index < Count() ? items_[size_t(index)] : std::string();
}

void ComboBox::SetItem(int index, const std::string& text) {
    items_[size_t(index)] = text;
    ShowChanged(index);
    if (index == ItemIndex())
        FollowSelection();
}

int ComboBox::ItemIndex() const {
    return ShownIndex();
}

void ComboBox::SetItemIndex(int index) {
    // An index outside the list, such as 3 of three entries, becomes -1, which selects nothing.
    ShowIndex(index >= 0 && index < Count() ? index : -1);
    FollowSelection();
}

std::string ComboBox::Text() const {
    return Editable() ? EditedText() : Item(ItemIndex());
}

// An editable list's text is the editor's; a pick-only list selects the entry with those bytes.
void ComboBox::SetText(const std::string& text) {
    if (Editable()) {
        editorText_ = text;
        ShowEditorText(text);
        return;
    }
    // The first of equal entries wins. Without a match found ends at Count(), which SetItemIndex
    // turns into no selection.
    int found = 0;
    while (found < Count() && Item(found) != text)
        ++found;
    SetItemIndex(found);
}

void ComboBox::SetEditable(bool editable) {
    if (editable == Editable())
        return;
    ShowEditable(editable);
    FollowSelection();
}

void ComboBox::SetMaxTextBytes(std::size_t bytes) {
    maxTextBytes_ = bytes;
}

void ComboBox::SetPopupMenu(PopupMenu& menu) {
    popup_ = &menu;
}

void ComboBox::FollowSelection() {
    // With nothing selected the index is -1, for which Item gives an empty text.
    editorText_ = Item(ItemIndex());
}

} // namespace tk
