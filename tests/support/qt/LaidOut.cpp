// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/qt/LaidOut.h"

#include "toolkit/qt/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The text a widget shows in one line or one block: a button's caption, a group's title, a label's or an
// edit's text, a list's current entry.
QString TextOf(const QWidget& widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        return group->title();
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget))
        return edit->text();
    if (const auto* list = qobject_cast<const QComboBox*>(&widget))
        return list->currentText();
    return {};
}

// What names the widget in a failure: its control's name, or its class and text.
std::string NameOf(const QWidget& widget) {
    if (const tk::Control* control = tk::ControlOf(&widget);
        control != nullptr && tk::QtWidget(*control) == &widget)
        return control->Name();
    return std::string(widget.metaObject()->className()) + " \"" + TextOf(widget).toStdString() + "\"";
}

// A page not on show, which its tab row places only when it shows it.
bool IsPageNotOnShow(const QWidget& widget) {
    return widget.isHidden() && qobject_cast<const QStackedWidget*>(widget.parentWidget()) != nullptr;
}

// The widgets that the layouts place, hidden ones too, on the page on show: the controls, and the children
// of a window that is not a form's. The parts of a Qt widget (the tab row of pages, the edit of a list) are
// its own.
std::vector<const QWidget*> PlacedIn(const QWidget& top) {
    std::vector<const QWidget*> placed;
    for (const QWidget* child : top.findChildren<QWidget*>()) {
        const tk::Control* control = tk::ControlOf(child);
        if (!child->isWindow() && child->parentWidget()->isVisibleTo(&top) && !IsPageNotOnShow(*child) &&
            (control != nullptr ? tk::QtWidget(*control) == child : child->parentWidget() == &top))
            placed.push_back(child);
    }
    return placed;
}

// Each widget lies inside its parent: a control in its window, in its group, on its page.
void ExpectEveryControlInside(const QWidget& top) {
    for (const QWidget* child : PlacedIn(top)) {
        const QWidget& parent = *child->parentWidget();
        const QRect placed = child->geometry();
        EXPECT_TRUE(placed.left() >= 0 && placed.top() >= 0 &&
                    placed.x() + placed.width() <= parent.width() &&
                    placed.y() + placed.height() <= parent.height())
            << NameOf(*child) << " at " << placed.x() << "," << placed.y() << " of " << placed.width() << "x"
            << placed.height() << " in " << NameOf(parent) << " of " << parent.width() << "x"
            << parent.height();
    }
}

// The text as a person reads it: the blanks after it, which pad an entry to be centred in its list, are
// none of it.
QString Shown(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.first(end);
}

// Every tab in the one row that the pages show, each caption whole in its tab.
void ExpectTabsWhole(const QTabWidget& pages) {
    const QTabBar& row = *pages.tabBar();
    for (int tab = 0; tab < row.count(); ++tab) {
        if (!row.isTabVisible(tab))
            continue;
        const QString caption = row.tabText(tab);
        const QRect shown = row.tabRect(tab).translated(row.mapTo(&pages, QPoint()));
        EXPECT_TRUE(pages.rect().contains(shown)) << "tab " << caption.toStdString() << " in the row";
        EXPECT_LE(row.fontMetrics().horizontalAdvance(caption), shown.width())
            << "tab " << caption.toStdString();
    }
}

template <class Option> Option OptionOf(const QWidget& widget) {
    Option option;
    option.initFrom(&widget);
    return option;
}

// The room beside the box or the dot where a check box or a radio button writes its caption.
int CaptionRoom(const QAbstractButton& button) {
    const auto room = qobject_cast<const QRadioButton*>(&button) != nullptr ? QStyle::SE_RadioButtonContents
                                                                            : QStyle::SE_CheckBoxContents;
    const auto option = OptionOf<QStyleOptionButton>(button);
    return button.style()->subElementRect(room, &option, &button).width();
}

// The room inside an edit's frame and margins where its text shows; Qt keeps a further 2 pixels clear on
// each side.
int TextRoom(const QLineEdit& edit) {
    auto option = OptionOf<QStyleOptionFrame>(edit);
    option.lineWidth =
        edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    const QMargins margins = edit.textMargins();
    return edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit).width() -
           margins.left() - margins.right() - 2 * 2;
}

// The room beside its arrow where a list shows its chosen entry.
int FieldRoom(const QComboBox& list) {
    const auto option = OptionOf<QStyleOptionComboBox>(list);
    return list.style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list)
        .width();
}

// A label's text within the label, its lines broken at the words where the label wraps.
void ExpectLabelWhole(const QLabel& label) {
    const QRect room = label.contentsRect();
    const QRect needed = label.fontMetrics().boundingRect(
        QRect(0, 0, room.width(), 0), label.wordWrap() ? Qt::TextWordWrap : 0, label.text());
    EXPECT_LE(needed.width(), room.width()) << NameOf(label);
    EXPECT_LE(needed.height(), room.height()) << NameOf(label) << " within its height";
}

// Every caption and text shows whole: the text's width in the control's font within the room the control
// draws it in.
void ExpectTextsWhole(const QWidget& top) {
    for (const QWidget* child : PlacedIn(top)) {
        const QString text = Shown(TextOf(*child));
        const int width = child->fontMetrics().horizontalAdvance(text);
        if (const auto* pages = qobject_cast<const QTabWidget*>(child)) {
            ExpectTabsWhole(*pages);
        } else if (text.isEmpty() || child->width() == 0) {
            continue; // a picture, or a focus sink of no size, shows no text
        } else if (const auto* label = qobject_cast<const QLabel*>(child)) {
            ExpectLabelWhole(*label);
        } else if (const auto* list = qobject_cast<const QComboBox*>(child)) {
            EXPECT_LE(width, FieldRoom(*list)) << NameOf(*child) << " shows its chosen entry whole";
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(child)) {
            EXPECT_LE(width, TextRoom(*edit)) << NameOf(*child);
        } else if (qobject_cast<const QCheckBox*>(child) != nullptr ||
                   qobject_cast<const QRadioButton*>(child) != nullptr) {
            EXPECT_LE(width, CaptionRoom(*static_cast<const QAbstractButton*>(child))) << NameOf(*child);
        } else {
            EXPECT_LE(width, child->width()) << NameOf(*child);
        }
    }
}

} // namespace

void ExpectEntriesWhole(const QComboBox& list) {
    const int room = FieldRoom(list);
    for (int entry = 0; entry < list.count(); ++entry)
        EXPECT_LE(list.fontMetrics().horizontalAdvance(Shown(list.itemText(entry))), room)
            << NameOf(list) << " entry " << list.itemText(entry).toStdString();
}

void ExpectLaidOut(const QWidget& window) {
    ExpectEveryControlInside(window);
    ExpectTextsWhole(window);
}
