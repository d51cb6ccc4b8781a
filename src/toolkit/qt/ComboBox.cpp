// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/ComboBox.h"

#include "toolkit/Application.h"
#include "toolkit/KeyRouting.h"
#include "toolkit/PopupMenu.h"
#include "toolkit/qt/Fonts.h"
#include "toolkit/qt/Text.h"
#include "toolkit/qt/Widgets.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QVariant>

namespace tk {
namespace {

// A combo box that runs a handler just before its list opens, so that the handler can still fill
// or change the entries, and that widens the list to fit them.
class DropDownCombo : public QComboBox {
public:
    DropDownCombo(QWidget* parent, Handler& onDropDown, const FontChoice* font)
        : QComboBox(parent), onDropDown_(onDropDown) {
        // A font equal to the current one is not set again, which saves the font change.
        if (font == nullptr || this->font() == MakeFont(*font))
            return;
        making_ = true;
        setFont(MakeFont(*font));
        making_ = false;
    }
    // The order matters: the handler may change the entries, so their width is measured after it
    // and before the list is shown.
    void showPopup() override {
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
        // The scroll bar takes room only when there are more entries than the list shows at once.
        // With entries 120 wide, a frame of 1 and a scroll bar of 16, the list needs 120 + 2 + 16
        // = 138, even if the closed box is 100 wide.
        const int scrollBar =
            count() > maxVisibleItems() ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
        const int frame = 2 * entries->frameWidth();
        entries->setMinimumWidth(std::max(width(), entries->sizeHintForColumn(0) + frame + scrollBar));
    }

    // Bound to the ComboBox's OnDropDown before that member is constructed, so it must not be read
    // in the constructor.
    Handler& onDropDown_;
    bool making_ = false;
};

// Index -1, or an entry without data, gives a default ShownText.
ShownText ItemText(const QComboBox& combo, int index) {
    return combo.itemData(index).value<ShownText>();
}

} // namespace

ComboBox::ComboBox(Form& owner, std::string name, Handle* parent, const FontChoice* font)
    : Control(owner, std::move(name), HandleOf(new DropDownCombo(QtWidget(parent), OnDropDown, font))) {
    QComboBox* combo = QtCombo(*this);
    // Enter in an editable box must not add the typed text to the entries.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setContextMenuPolicy(Qt::CustomContextMenu);
    // Only a choice by the user sends activated, even a choice of the same entry again.
    // editorText_ is updated first, so that OnChange reads the new text.
    QObject::connect(combo, &QComboBox::activated, combo, [this](int) {
        FollowSelection();
        Application::Instance().RunHandler(OnChange);
    });
    QObject::connect(combo, &QWidget::customContextMenuRequested, combo, [this](const QPoint& at) {
        if (popup_ != nullptr)
            PopupAt(*popup_, *QtCombo(*this), at);
    });
    RouteEntryKeys(*this);
}

// Each entry stores its ShownText as item data beside the text on display, so that Item() can work
// from both. OnChange does not run.
void ComboBox::SetItems(const std::vector<std::string>& items) {
    QComboBox* combo = QtCombo(*this);
    const QSignalBlocker block(combo);
    combo->clear();
    for (const auto& item : items) {
        const ShownText text(item);
        combo->addItem(text.Shown(), QVariant::fromValue(text));
    }
    // Qt selects the first entry added to an empty list by itself; this leaves the new list with
    // nothing selected.
    combo->setCurrentIndex(-1);
    FollowSelection();
}

void ComboBox::SetEntries(const ListEntries& entries) {
    SetItems(entries.items);
    SetItemIndex(entries.selected);
}

std::vector<std::string> ComboBox::Items() const {
    QComboBox* combo = QtCombo(*this);
    std::vector<std::string> items;
    for (int i = 0; i < combo->count(); ++i)
        items.push_back(Item(i));
    return items;
}

void ComboBox::Clear() {
    SetItems({});
}

void ComboBox::Add(const std::string& item) {
    QComboBox* combo = QtCombo(*this);
    const QSignalBlocker block(combo);
    // Kept because Qt would select the first entry added to an empty list. With nothing selected
    // this is -1, and it stays -1.
    const int selected = combo->currentIndex();
    const ShownText text(item);
    combo->addItem(text.Shown(), QVariant::fromValue(text));
    combo->setCurrentIndex(selected);
    FollowSelection();
}

void ComboBox::Delete(int index) {
    QComboBox* combo = QtCombo(*this);
    const QSignalBlocker block(combo);
    combo->removeItem(index);
    // The selection is dropped whichever entry was deleted, so a caller that wants one must set it
    // again.
    combo->setCurrentIndex(-1);
    FollowSelection();
}

int ComboBox::Count() const {
    QComboBox* combo = QtCombo(*this);
    return combo->count();
}

std::string ComboBox::Item(int index) const {
    QComboBox* combo = QtCombo(*this);
    return ItemText(*combo, index).BytesOf(combo->itemText(index));
}

void ComboBox::SetItem(int index, const std::string& text) {
    QComboBox* combo = QtCombo(*this);
    const QSignalBlocker block(combo);
    const ShownText shown(text);
    combo->setItemData(index, QVariant::fromValue(shown));
    combo->setItemText(index, shown.Shown());
    // Changing the selected entry also changes the text that editorText_ must match.
    if (index == combo->currentIndex())
        FollowSelection();
}

int ComboBox::ItemIndex() const {
    QComboBox* combo = QtCombo(*this);
    return combo->currentIndex();
}

void ComboBox::SetItemIndex(int index) {
    QComboBox* combo = QtCombo(*this);
    const QSignalBlocker block(combo);
    // An index out of range clears the selection: with 3 entries, 0 to 2 select and 3 or -1 clear.
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
    // When nothing was selected before either, Qt sees no change and would leave typed text in the
    // editor.
    if (combo->isEditable() && combo->currentIndex() < 0)
        combo->setEditText(QString());
    FollowSelection();
}

// An editable box gives what stands in its editor, which need not be an entry; otherwise the
// selected entry counts.
std::string ComboBox::Text() const {
    QComboBox* combo = QtCombo(*this);
    if (combo->isEditable())
        return ShownText(editorText_).BytesOf(combo->currentText());
    return Item(combo->currentIndex());
}

// An editable box takes any text and keeps its entries as they are. Otherwise the first entry with
// exactly this text is selected, or none if there is no such entry. OnChange does not run in
// either case.
void ComboBox::SetText(const std::string& text) {
    QComboBox* combo = QtCombo(*this);
    const QSignalBlocker block(combo);
    if (combo->isEditable()) {
        editorText_ = text;
        combo->setEditText(ToQt(text));
        return;
    }
    int found = 0;
    while (found < combo->count() && Item(found) != text)
        ++found;
    combo->setCurrentIndex(found < combo->count() ? found : -1);
}

void ComboBox::SetEditable(bool editable) {
    QComboBox* combo = QtCombo(*this);
    if (editable == combo->isEditable())
        return;
    const QSignalBlocker block(combo);
    const int selected = combo->currentIndex();
    // Qt makes a new editor each time the box becomes editable, so ConnectEditor must set it up
    // each time. The selection is put back afterwards and editorText_ follows it.
    combo->setEditable(editable);
    if (editable)
        ConnectEditor();
    combo->setCurrentIndex(selected);
    FollowSelection();
}

bool ComboBox::Editable() const {
    QComboBox* combo = QtCombo(*this);
    return combo->isEditable();
}

// Takes effect when an editor is made, so it must be called before SetEditable(true). 0 means no
// limit.
void ComboBox::SetMaxTextBytes(std::size_t bytes) {
    maxTextBytes_ = bytes;
}

// Only the address is kept, so the menu must outlive its use here.
void ComboBox::SetPopupMenu(PopupMenu& menu) {
    popup_ = &menu;
}

void ComboBox::ConnectEditor() {
    QComboBox* combo = QtCombo(*this);
    QLineEdit* editor = combo->lineEdit();
    // Qt gives an editable box a completer, which would fill in entries while the user types.
    editor->setCompleter(nullptr);
    LiftLengthLimit(*editor);
    if (maxTextBytes_ != 0)
        LimitStoredBytes(*editor, maxTextBytes_);
    editor->setContextMenuPolicy(Qt::CustomContextMenu);
    // textEdited comes only from the user's edits, so SetText doesn't run OnChange.
    QObject::connect(editor, &QLineEdit::textEdited, editor,
                     [this](const QString&) { Application::Instance().RunHandler(OnChange); });
    QObject::connect(editor, &QWidget::customContextMenuRequested, editor, [this, editor](const QPoint& at) {
        if (popup_ != nullptr)
            PopupAt(*popup_, *editor, at);
    });
}

// Sets editorText_ to the stored text of the selected entry, for Text() to compare with the
// editor. It must run after each change of the selection, also where signals are blocked.
void ComboBox::FollowSelection() {
    QComboBox* combo = QtCombo(*this);
    editorText_ = ItemText(*combo, combo->currentIndex()).Bytes();
}

} // namespace tk
