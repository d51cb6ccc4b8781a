// SPDX-License-Identifier: GPL-3.0-or-later
// What each kind of control does for the user that the windows rely on, on a shown window.
#include "support/ScriptedDialogs.h"
#include "support/UserInput.h"
#include "toolkit/Buttons.h"
#include "toolkit/CheckBox.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Edit.h"
#include "toolkit/Form.h"
#include "toolkit/PageControl.h"
#include "toolkit/PopupMenu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

// Drives a small shown form as a user would and checks what its controls do: where the focus
// stays, which handlers run and how often, and what text is taken. The form is built anew for each
// test, and its click and page handlers append a line to events. A test acts, then compares the
// whole log, so a missing, extra or misplaced call shows. The handlers read the control's state as
// they run, so a line also tells what was in force by then.
class ControlKinds : public ::testing::Test {
protected:
    ControlKinds()
        : form("kindsForm", tk::BorderStyle::Single), edit(form.Create<tk::Edit>("edtText", form.Client())),
          list(form.Create<tk::ComboBox>("cmbList", form.Client())),
          flat(form.Create<tk::SpeedButton>("sbtnFlat", form.Client())),
          left(form.Create<tk::RadioButton>("rbtnLeft", form.Client())),
          right(form.Create<tk::RadioButton>("rbtnRight", form.Client())),
          pages(form.Create<tk::PageControl>("pgcPages", form.Client())),
          one(form.Create<tk::TabSheet>("tsOne", pages.Widget())),
          two(form.Create<tk::TabSheet>("tsTwo", pages.Widget())) {
        form.SetClientSize(300, 240);
        edit.SetBounds(10, 10, 120, 21);
        list.SetBounds(10, 40, 120, 21);
        list.SetItems({"alpha", "beta"});
        flat.SetCaption("Flat");
        flat.SetBounds(10, 70, 72, 20);
        left.SetCaption("Left");
        left.SetBounds(10, 100, 40, 17);
        right.SetCaption("Right");
        right.SetBounds(120, 100, 40, 17);
        pages.SetBounds(10, 130, 280, 100);
        pages.AddPage(one, "One");
        pages.AddPage(two, "Two");
        flat.OnClick = [this] { events.push_back("flat"); };
        left.OnClick = [this] { events.push_back(left.Checked() ? "left on" : "left off"); };
        right.OnClick = [this] { events.push_back(right.Checked() ? "right on" : "right off"); };
        pages.OnChange = [this] { events.push_back("page " + pages.ActivePage()->Name()); };
        // The form is shown last, with its layout and handlers in place. A constructor can't use
        // ASSERT_TRUE, which returns a value from the function, so a failure here is recorded and
        // the test goes on.
        EXPECT_TRUE(user::ShowActive(form));
    }

    ScriptedDialogs dialogs;
    // Members are initialised in the order declared here, not in that of the initialiser list:
    // form must precede the controls it creates, and pages must precede one and two, which take
    // its widget as their parent.
    tk::Form form;
    tk::Edit& edit;
    tk::ComboBox& list;
    tk::SpeedButton& flat;
    tk::RadioButton& left;
    tk::RadioButton& right;
    tk::PageControl& pages;
    tk::TabSheet& one;
    tk::TabSheet& two;
    std::vector<std::string> events;
};

TEST_F(ControlKinds, AFlatButtonIsClickedWithoutTakingTheFocus) {
    edit.SetFocus();
    user::Click(flat);
    EXPECT_THAT(events, ElementsAre("flat"));
    EXPECT_TRUE(edit.Focused());
    EXPECT_TRUE(user::SeesFocus(edit));
}

// Only the button whose state is set, or that the user clicks, runs its click handler.
TEST_F(ControlKinds, TheRadioButtonsOfOneParentAreCheckedOneAtATime) {
    left.SetChecked(true);
    // Clearing left this way is silent: a handler call for it would add "left off" between "left
    // on" and "right on".
    right.SetChecked(true);
    EXPECT_FALSE(left.Checked());
    user::Click(left);
    EXPECT_TRUE(left.Checked());
    EXPECT_FALSE(right.Checked());
    EXPECT_THAT(events, ElementsAre("left on", "right on", "left on"));
}

TEST_F(ControlKinds, AClickOnAnotherTabRunsThePageChangeOnce) {
    user::ClickTab(pages, two);
    EXPECT_EQ(pages.ActivePage(), &two);
    // The tab is already in front, so this second click must add no line.
    user::ClickTab(pages, two);
    EXPECT_THAT(events, ElementsAre("page tsTwo"));
}

// The list keeps the focus and its place in the tab order whichever way it switches.
TEST_F(ControlKinds, AListThatSwitchesKeepsTheFocusAndItsPlaceInTheTabOrder) {
    for (const bool editable : {true, false}) {
        SCOPED_TRACE(editable ? "editable" : "pick-only");
        list.SetFocus();
        list.SetEditable(editable);
        EXPECT_TRUE(user::SeesFocus(list));
        // Tab from the field before the list must land on it again; a list that lost its place
        // would be passed over.
        edit.SetFocus();
        user::PressIn(edit, user::Key::Tab);
        EXPECT_TRUE(list.Focused());
        EXPECT_TRUE(user::SeesFocus(list));
    }
}

TEST_F(ControlKinds, TypingIntoAListStopsAtItsLimit) {
    // The limit is set before the list becomes editable and must survive the switch. Each letter
    // typed is one byte, so 4 bytes keep "abcd".
    list.SetMaxTextBytes(4);
    list.SetEditable(true);
    list.SetText("");
    user::TypeInto(list, "abcdef");
    EXPECT_EQ(list.Text(), "abcd");
}

// A caption of the program's own, as its source writes it, is what the menu shows and what is chosen.
TEST_F(ControlKinds, AMenuItemShowsTheCaptionAsTheProgramWritesIt) {
    auto& menu = form.Create<tk::PopupMenu>("pmnList", form.Client());
    menu.AddItem("DetailsItem", "Launch details\u2026").OnClick = [this] { events.push_back("details"); };
    list.SetPopupMenu(menu);
    user::RightClickAt(list, 5, 5);
    user::ChooseMenuItem("Launch details\u2026");
    EXPECT_THAT(events, ElementsAre("details"));
}

} // namespace
