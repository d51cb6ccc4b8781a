// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/KeyRouting.h"

#include "toolkit/ComboBox.h"
#include "toolkit/qt/Widgets.h"
#include "toolkit/shared/EntryKeys.h"

#include <QComboBox>
#include <QKeyEvent>

namespace tk {
namespace {

// Finds the next control that Tab can reach and offers a combo box's key presses to PressEntryKey
// first. NextTabStop follows Qt's focus chain and asks TakesTabFocus about each candidate.
// RouteEntryKeys installs an EntryKeys filter, and a true result from PressEntryKey keeps the key
// from the combo box.
bool TakesTabFocus(const Control& control) {
    return (QtWidget(control)->focusPolicy() & Qt::TabFocus) && control.CanFocus();
}

// A plain character typed, as the key-press handler takes it; 0 for keys that type none.
char TypedCharacter(const QKeyEvent& key) {
    const QString text = key.text();
    // Backspace (0x08) and an accented letter such as 0xE9 both give 0.
    if (text.size() != 1 || text[0].unicode() < 0x20 || text[0].unicode() > 0x7e)
        return 0;
    return char(text[0].unicode());
}

class EntryKeys : public QObject {
public:
    // The combo box's widget is the parent, so it deletes the filter along with itself.
    explicit EntryKeys(ComboBox& list) : QObject(QtCombo(list)), list_(list) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& key = *static_cast<QKeyEvent*>(event);
        // Qt::Key_Return is the main key, Qt::Key_Enter the one on the keypad.
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
            return PressEntryKey(list_, EntryKey::Enter);
        if (key.key() == Qt::Key_Escape)
            return PressEntryKey(list_, EntryKey::Escape);
        return PressEntryKey(list_, EntryKey::Character, TypedCharacter(key));
    }

private:
    ComboBox& list_;
};

} // namespace

Control* NextTabStop(const Control& from) {
    QWidget* start = QtWidget(from);
    // The focus chain is a ring, so the walk ends on coming back to the start.
    for (QWidget* widget = start->nextInFocusChain(); widget != start; widget = widget->nextInFocusChain()) {
        Control* control = ControlOf(widget);
        // Comparing the widgets accepts a control only at its own widget, not at one inside it.
        if (control != nullptr && control != &from && QtWidget(*control) == widget && TakesTabFocus(*control))
            return control;
    }
    return nullptr;
}

void RouteEntryKeys(ComboBox& list) {
    QtCombo(list)->installEventFilter(new EntryKeys(list));
}

} // namespace tk
