#include "toolkit/ComboBox.h"

#include "toolkit/Application.h"
#include "toolkit/KeyRouting.h"
#include "toolkit/PopupMenu.h"
#include "toolkit/Text.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace tk {
namespace {

class DropDownCombo : public QComboBox {
public:
    DropDownCombo(QWidget* parent, Handler& onDropDown) : QComboBox(parent), onDropDown_(onDropDown) {}
    void showPopup() override {
        Application::Instance().RunHandler(onDropDown_);
        QComboBox::showPopup();
    }

private:
    Handler& onDropDown_;
};

} // namespace

ComboBox::ComboBox(Form& owner, std::string name, QWidget* parent)
    : Control(owner, std::move(name), new DropDownCombo(parent, OnDropDown)),
      combo_(static_cast<QComboBox*>(Widget())) {
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(combo_, &QComboBox::activated, combo_,
                     [this](int) { Application::Instance().RunHandler(OnChange); });
    QObject::connect(combo_, &QWidget::customContextMenuRequested, combo_, [this](const QPoint& at) {
        if (popup_ != nullptr)
            popup_->Popup(combo_->mapToGlobal(at));
    });
    RouteEntryKeys(*this);
}

void ComboBox::SetItems(const std::vector<std::string>& items) {
    const QSignalBlocker block(combo_);
    combo_->clear();
    for (const auto& item : items)
        combo_->addItem(ToQt(item));
    combo_->setCurrentIndex(-1);
}

void ComboBox::Assign(const ComboBox& other) {
    SetItems(other.Items());
    SetItemIndex(other.ItemIndex());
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
    combo_->addItem(ToQt(item));
    combo_->setCurrentIndex(selected);
}

int ComboBox::Count() const {
    return combo_->count();
}

std::string ComboBox::Item(int index) const {
    return FromQt(combo_->itemText(index));
}

void ComboBox::SetItem(int index, const std::string& text) {
    const QSignalBlocker block(combo_);
    combo_->setItemText(index, ToQt(text));
}

int ComboBox::ItemIndex() const {
    return combo_->currentIndex();
}

void ComboBox::SetItemIndex(int index) {
    const QSignalBlocker block(combo_);
    combo_->setCurrentIndex(index >= 0 && index < combo_->count() ? index : -1);
    if (combo_->isEditable() && combo_->currentIndex() < 0)
        combo_->setEditText(QString());
}

std::string ComboBox::Text() const {
    return FromQt(combo_->currentText());
}

void ComboBox::SetText(const std::string& text) {
    const QSignalBlocker block(combo_);
    if (combo_->isEditable()) {
        combo_->setEditText(ToQt(text));
        return;
    }
    combo_->setCurrentIndex(combo_->findText(ToQt(text), Qt::MatchExactly));
}

void ComboBox::SetEditable(bool editable) {
    if (editable == combo_->isEditable())
        return;
    const QSignalBlocker block(combo_);
    const int selected = combo_->currentIndex();
    combo_->setEditable(editable);
    combo_->setCurrentIndex(selected);
    if (editable)
        ConnectEditor();
}

bool ComboBox::Editable() const {
    return combo_->isEditable();
}

void ComboBox::SetPopupMenu(PopupMenu& menu) {
    popup_ = &menu;
}

void ComboBox::ConnectEditor() {
    QLineEdit* editor = combo_->lineEdit();
    editor->setCompleter(nullptr);
    editor->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(editor, &QLineEdit::textEdited, editor,
                     [this](const QString&) { Application::Instance().RunHandler(OnChange); });
    QObject::connect(editor, &QWidget::customContextMenuRequested, editor, [this, editor](const QPoint& at) {
        if (popup_ != nullptr)
            popup_->Popup(editor->mapToGlobal(at));
    });
}

} // namespace tk
