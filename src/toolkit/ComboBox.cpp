// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/ComboBox.h"

#include "toolkit/Application.h"
#include "toolkit/Fonts.h"
#include "toolkit/KeyRouting.h"
#include "toolkit/PopupMenu.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QVariant>

namespace tk {
namespace {

// The native widget behind ComboBox. It adds a handler that runs before the list opens, a popup
// wide enough for its entries, and a way to set the first font without building the popup.
class DropDownCombo : public QComboBox {
public:
    DropDownCombo(QWidget* parent, Handler& onDropDown, const FontChoice* font)
        : QComboBox(parent), onDropDown_(onDropDown) {
        if (font == nullptr || this->font() == MakeFont(*font))
            return;
        // The flag covers this one setFont; later font changes take QComboBox's own path in
        // changeEvent.
        making_ = true;
        setFont(MakeFont(*font));
        making_ = false;
    }
    void showPopup() override {
        // The handler runs first because it may change the entries; FitEntries then measures the
        // list that will really open.
        Application::Instance().RunHandler(onDropDown_);
        FitEntries();
        QComboBox::showPopup();
    }

protected:
    // A font given later makes Qt build the list's popup at once, to hand the font on. While the list is
    // made it has no popup yet, and the popup built when it is first needed takes the list's font then.
    void changeEvent(QEvent* event) override {
        if (making_ && event->type() == QEvent::FontChange)
            return QWidget::changeEvent(event);
        QComboBox::changeEvent(event);
    }

private:
    // An entry wider than the closed list is still shown whole when the list opens.
    void FitEntries() {
        QAbstractItemView* entries = view();
        const int scrollBar =
            count() > maxVisibleItems() ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
        const int frame = 2 * entries->frameWidth();
        // For a box 120 pixels wide, entries needing 180, a frame of 1 on each side and a scroll
        // bar of 16, the popup gets at least 198. With short entries it stays as wide as the box.
        entries->setMinimumWidth(std::max(width(), entries->sizeHintForColumn(0) + frame + scrollBar));
    }

    // A reference to the ComboBox's own handler, so one assigned after construction is the one
    // that runs.
    Handler& onDropDown_;
    bool making_ = false;
};

} // namespace

ComboBox::ComboBox(Form& owner, std::string name, QWidget* parent, const FontChoice* font)
    : Control(owner, std::move(name), new DropDownCombo(parent, OnDropDown, font)),
      combo_(static_cast<QComboBox*>(Widget())) {
    // Otherwise Enter in an editable box would add the typed text as an entry without the
    // ShownText that Item reads.
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setContextMenuPolicy(Qt::CustomContextMenu);
    // Qt sends activated only for a choice by the user, so selecting from code does not run
    // OnChange. The editor text is brought up to date first, as the handler may call Text.
    QObject::connect(combo_, &QComboBox::activated, combo_, [this](int) {
        FollowSelection();
        Application::Instance().RunHandler(OnChange);
    });
    QObject::connect(combo_, &QWidget::customContextMenuRequested, combo_, [this](const QPoint& at) {
        if (popup_ != nullptr)
            popup_->Popup(combo_->mapToGlobal(at));
    });
    RouteEntryKeys(*this);
}

void ComboBox::SetItems(const std::vector<std::string>& items) {
    const QSignalBlocker block(combo_);
    combo_->clear();
    for (const auto& item : items) {
        const ShownText text(item);
        // The list displays the shown form, while the entry's data keeps the ShownText from which
        // Item gets the stored bytes back.
        combo_->addItem(text.Shown(), QVariant::fromValue(text));
    }
    // Qt makes the first entry added to an empty list current, so the selection has to be cleared
    // after filling.
    combo_->setCurrentIndex(-1);
    FollowSelection();
}

void ComboBox::SetEntries(const ListEntries& entries) {
    SetItems(entries.items);
    // Must follow SetItems, which drops the selection.
    SetItemIndex(entries.selected);
}

std::vector<std::string> ComboBox::Items() const {
    std::vector<std::string> items;
    for (int i = 0; i < combo_->count(); ++i)
        items.push_back(Item(i));
    return items;
}

void ComboBox::Clear() {
    SetItems({});
}

void ComboBox::Add(const std::string& item) {
    const QSignalBlocker block(combo_);
    const int selected = combo_->currentIndex();
    const ShownText text(item);
    combo_->addItem(text.Shown(), QVariant::fromValue(text));
    // Puts back the earlier selection, also the -1 of an empty list, where Qt would have selected
    // the new entry.
    combo_->setCurrentIndex(selected);
    FollowSelection();
}

void ComboBox::Delete(int index) {
    const QSignalBlocker block(combo_);
    combo_->removeItem(index);
    // The selection is dropped whichever entry was removed, instead of passing to a neighbour.
    combo_->setCurrentIndex(-1);
    FollowSelection();
}

int ComboBox::Count() const {
    return combo_->count();
}

std::string ComboBox::Item(int index) const {
    return ItemText(index).BytesOf(combo_->itemText(index));
}

void ComboBox::SetItem(int index, const std::string& text) {
    const QSignalBlocker block(combo_);
    const ShownText shown(text);
    combo_->setItemData(index, QVariant::fromValue(shown));
    combo_->setItemText(index, shown.Shown());
    // In an editable box, Qt copies the current entry's new text into the editor, so editorText_
    // has to change with it.
    if (index == combo_->currentIndex())
        FollowSelection();
}

int ComboBox::ItemIndex() const {
    return combo_->currentIndex();
}

void ComboBox::SetItemIndex(int index) {
    const QSignalBlocker block(combo_);
    // Any index outside the list means no selection: with 3 entries, 2 selects the last, while 3
    // and -1 select nothing.
    combo_->setCurrentIndex(index >= 0 && index < combo_->count() ? index : -1);
    if (combo_->isEditable() && combo_->currentIndex() < 0)
        combo_->setEditText(QString());
    FollowSelection();
}

std::string ComboBox::Text() const {
    // The editor may hold typed text that no entry has, so the index cannot be relied on here.
    if (combo_->isEditable())
        return editorText_.BytesOf(combo_->currentText());
    return Item(combo_->currentIndex());
}

void ComboBox::SetText(const std::string& text) {
    const QSignalBlocker block(combo_);
    if (combo_->isEditable()) {
        // Kept so that Text can turn the shown form back into bytes. The selected index is not
        // touched.
        editorText_ = ShownText(text);
        combo_->setEditText(editorText_.Shown());
        return;
    }
    // Compares stored bytes, not shown forms, and takes the first match: in "a", "b", "b" the text
    // "b" selects index 1, and "c" clears the selection.
    int found = 0;
    while (found < combo_->count() && Item(found) != text)
        ++found;
    combo_->setCurrentIndex(found < combo_->count() ? found : -1);
}

void ComboBox::SetEditable(bool editable) {
    if (editable == combo_->isEditable())
        return;
    const QSignalBlocker block(combo_);
    const int selected = combo_->currentIndex();
    combo_->setEditable(editable);
    // Qt makes a new line edit at every switch to editable, so its settings and connections must
    // be made again.
    if (editable)
        ConnectEditor();
    combo_->setCurrentIndex(selected);
    FollowSelection();
}

bool ComboBox::Editable() const {
    return combo_->isEditable();
}

void ComboBox::SetMaxTextBytes(std::size_t bytes) {
    // Read only when ConnectEditor runs, so it has to be set before the box becomes editable; 0
    // means no limit.
    maxTextBytes_ = bytes;
}

void ComboBox::SetPopupMenu(PopupMenu& menu) {
    // Only the address is kept, so the menu must live as long as the box can ask for it.
    popup_ = &menu;
}

void ComboBox::ConnectEditor() {
    QLineEdit* editor = combo_->lineEdit();
    editor->setCompleter(nullptr);
    LiftLengthLimit(*editor);
    if (maxTextBytes_ != 0)
        LimitStoredBytes(*editor, maxTextBytes_);
    editor->setContextMenuPolicy(Qt::CustomContextMenu);
    // Qt sends textEdited for the user's edits only, so SetText does not run OnChange. This
    // matters because blocking the combo's signals does not block the editor's.
    QObject::connect(editor, &QLineEdit::textEdited, editor,
                     [this](const QString&) { Application::Instance().RunHandler(OnChange); });
    QObject::connect(editor, &QWidget::customContextMenuRequested, editor, [this, editor](const QPoint& at) {
        if (popup_ != nullptr)
            popup_->Popup(editor->mapToGlobal(at));
    });
}

ShownText ComboBox::ItemText(int index) const {
    // An index without an entry, such as -1, gives a default ShownText.
    return combo_->itemData(index).value<ShownText>();
}

// Called after selection changes so that Text does not match the editor against the ShownText of
// an earlier entry.
void ComboBox::FollowSelection() {
    editorText_ = ItemText(combo_->currentIndex());
}

} // namespace tk
