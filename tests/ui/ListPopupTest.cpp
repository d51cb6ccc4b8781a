// SPDX-License-Identifier: GPL-3.0-or-later
// A list's popup is built when it first opens, not at start-up, and then shows the list's own font.
#include "store/DatFile.h"
#include "support/Program.h"
#include "support/UserInput.h"
#include "toolkit/qt/Widgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <gtest/gtest.h>

namespace {

// Checks when a list's popup view comes into being and which font it then has. HasPopup searches
// the child widgets instead of calling view(), because QComboBox builds the view on that call. The
// second test therefore asserts HasPopup before it touches view().
bool HasPopup(const tk::ComboBox& list) {
    return tk::QtCombo(list)->findChild<QAbstractItemView*>() != nullptr;
}

TEST(ListPopup, NoListOfEitherWindowHasItsPopupBeforeItOpens) {
    Program program;
    program.Start();
    int lists = 0;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            ++lists;
            EXPECT_EQ(combo->findChild<QAbstractItemView*>(), nullptr) << combo->objectName().toStdString();
        }
    // Three lists in the start window and six in the settings window. Without the count, a loop
    // that found no list would pass.
    EXPECT_EQ(lists, 9);
}

TEST(ListPopup, APopupBuiltOnOpeningShowsTheListsFont) {
    Program program;
    for (int i = 0; i < 2; ++i) {
        store::TCfgRecord record;
        record.SetInteger(store::CfgField::Index, i);
        record.SetText(store::CfgField::Name, i == 0 ? "Speed" : "Quality");
        // Written before Start, so that the configuration list has entries to choose from.
        store::WriteRecord(program.dir.File("Tarvo.dat"), i, record);
    }
    program.Start();
    tk::ComboBox& config = *program.dlgStart->cmbLaunchConfig;
    tk::ComboBox& modification = *program.dlgStart->cmbLaunchMod;
    ASSERT_TRUE(user::ShowActive(*program.dlgStart));
    for (tk::ComboBox* list : {&modification, &config}) {
        user::ChooseEntry(*list, 0);
        ASSERT_TRUE(HasPopup(*list));
        EXPECT_EQ(tk::QtCombo(*list)->view()->font(), tk::QtCombo(*list)->font());
    }
    // Bold and 15 pixels here, 11 below: the two lists differ, so one shared popup font could not
    // pass.
    EXPECT_TRUE(tk::QtCombo(config)->font().bold());
    EXPECT_EQ(tk::QtCombo(config)->font().pixelSize(), 15);
    EXPECT_EQ(tk::QtCombo(modification)->font().pixelSize(), 11);
}

} // namespace
