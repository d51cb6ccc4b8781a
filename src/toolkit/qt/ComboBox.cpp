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

namespace tk {
namespace {

// Runs the drop-down handler before the list opens, so the handler can still fill or change the
// entries.
class DropDownCombo : public QComboBox {
public:
    DropDownCombo(QWidget* parent, Handler& onDropDown, const FontChoice* font)
        : QComboBox(parent), onDropDown_(onDropDown) {
        // When the widget already has the wanted font, nothing is set and it goes on taking its
        // font from its parent.
        if (font == nullptr || this->font() == MakeFont(*font))
            return;
        making_ = true;
        setFont(MakeFont(*font));
        making_ = false;
    }
    void showPopup() override {
        // The handler comes first because FitEntries measures the entries it leaves behind.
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
        const int scrollBar =
            count() > maxVisibleItems() ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
        const int frame = 2 * entries->frameWidth();
        // With entries 180 wide, a frame of 1 on each side and a scroll bar of 16, the list needs
        // 198: a closed width of 120 gives 198, one of 250 stays 250.
        entries->setMinimumWidth(std::max(width(), entries->sizeHintForColumn(0) + frame + scrollBar));
    }

    Handler& onDropDown_;
    bool making_ = false;
};

} // namespace

// OnDropDown is not constructed yet when its reference is passed here. The widget only keeps the
// reference and first uses it when the list opens.
ComboBox::ComboBox(Form& owner, std::string name, Handle* parent, const FontChoice* font)
    : Control(owner, std::move(name), HandleOf(new DropDownCombo(QtWidget(parent), OnDropDown, font))) {
    QComboBox* combo = QtCombo(*this);
    // Otherwise Enter in the editor would add the typed text as an entry of the widget that items_
    // does not have.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setContextMenuPolicy(Qt::CustomContextMenu);
    ConnectList();
    RouteEntryKeys(*this);
}

void ComboBox::ConnectList() {
    QComboBox* combo = QtCombo(*this);
    // activated comes from a choice by the user, not from setCurrentIndex. FollowSelection runs
    // before OnChange, so the handler sees its effect.
    QObject::connect(combo, &QComboBox::activated, combo, [this](int) {
        FollowSelection();
        Application::Instance().RunHandler(OnChange);
    });
    QObject::connect(combo, &QWidget::customContextMenuRequested, combo, [this](const QPoint& at) {
        // popup_ is read at each request, so a menu may be attached after this connection is made.
        if (popup_ != nullptr)
            PopupAt(*popup_, *QtCombo(*this), at);
    });
}

// Qt deletes the line edit when the list stops being editable and makes another when it becomes
// editable again, so this setup belongs to one editor and must be repeated for the next.
void ComboBox::ConnectEditor() {
    QComboBox* combo = QtCombo(*this);
    QLineEdit* editor = combo->lineEdit();
    // Qt gives an editable list a completer of its own, which would fill in text the user did not
    // type.
    editor->setCompleter(nullptr);
    LiftLengthLimit(*editor);
    // Zero means that no byte limit is set.
    if (maxTextBytes_ != 0)
        LimitStoredBytes(*editor, maxTextBytes_);
    editor->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(editor, &QLineEdit::textEdited, editor,
                     [this](const QString&) { Application::Instance().RunHandler(OnChange); });
    QObject::connect(editor, &QWidget::customContextMenuRequested, editor, [this, editor](const QPoint& at) {
        if (popup_ != nullptr)
            PopupAt(*popup_, *editor, at);
    });
}

void ComboBox::ShowEntries() {
    QComboBox* combo = QtCombo(*this);
    const QSignalBlocker block(combo);
    combo->clear();
    for (const auto& item : items_)
        combo->addItem(ToQt(item));
    // Qt selects the first entry added to an empty list; a refilled list starts with none
    // selected.
    combo->setCurrentIndex(-1);
}

void ComboBox::ShowAdded() {
    QComboBox* combo = QtCombo(*this);
    const QSignalBlocker block(combo);
    // Adding to an empty list would move the selection from -1 to 0, so the old index is put back
    // afterwards.
    const int selected = combo->currentIndex();
    combo->addItem(ToQt(items_.back()));
    combo->setCurrentIndex(selected);
}

void ComboBox::ShowRemoved(int index) {
    QComboBox* combo = QtCombo(*this);
    const QSignalBlocker block(combo);
    combo->removeItem(index);
}

void ComboBox::ShowChanged(int index) {
    QComboBox* combo = QtCombo(*this);
    const QSignalBlocker block(combo);
    // items_ must hold the new text before this is called.
    combo->setItemText(index, ToQt(items_[size_t(index)]));
}

int ComboBox::ShownIndex() const {
    return QtCombo(*this)->currentIndex();
}

void ComboBox::ShowIndex(int index) {
    QComboBox* combo = QtCombo(*this);
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(index);
    // No selection also means an empty editor.
    if (combo->isEditable() && index < 0)
        combo->setEditText(QString());
}

std::string ComboBox::EditedText() const {
    // currentText is the editor's text while the list is editable, else the text of the selected
    // entry.
    return ShownText(editorText_).BytesOf(QtCombo(*this)->currentText());
}

void ComboBox::ShowEditorText(const std::string& text) {
    QComboBox* combo = QtCombo(*this);
    const QSignalBlocker block(combo);
    combo->setEditText(ToQt(text));
}

void ComboBox::ShowEditable(bool editable) {
    QComboBox* combo = QtCombo(*this);
    const QSignalBlocker block(combo);
    // The selection is read before the switch and put back last. ConnectEditor has to follow
    // setEditable, since there is no line edit before it.
    const int selected = combo->currentIndex();
    combo->setEditable(editable);
    if (editable)
        ConnectEditor();
    combo->setCurrentIndex(selected);
}

bool ComboBox::Editable() const {
    return QtCombo(*this)->isEditable();
}

} // namespace tk
