// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ScriptedDialogs.h"
#include "support/UserInput.h"
#include "toolkit/Application.h"
#include "toolkit/Buttons.h"
#include "toolkit/CheckBox.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Edit.h"
#include "toolkit/Form.h"
#include "toolkit/PageControl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>

using ::testing::ElementsAre;

namespace {

// A small window with one control of each kind whose behaviour the handlers rely on.
class ToolkitTest : public ::testing::TestWithParam<bool> {
protected:
    // Everything is built and filled before the handlers are set, so adding pages and entries
    // leaves events empty. From then on the handlers append to events, and its order is what the
    // tests compare.
    ToolkitTest() : form("testForm", tk::BorderStyle::Single) {
        tk::Handle* client = form.Client();
        first = &form.Create<tk::Edit>("edtFirst", client);
        second = &form.Create<tk::Edit>("edtSecond", client);
        list = &form.Create<tk::ComboBox>("cmbList", client);
        box = &form.Create<tk::CheckBox>("chbBox", client);
        button = &form.Create<tk::Button>("btnGo", client);
        pages = &form.Create<tk::PageControl>("PageControl1", client);
        for (const char* name : {"tsOne", "tsTwo", "tsThree"}) {
            // The sheet's parent is the page control's own widget, not the form's client. Name and
            // caption are the same text, so captions and page names can be compared with the same
            // strings.
            auto& sheet = form.Create<tk::TabSheet>(name, pages->Widget());
            pages->AddPage(sheet, name);
        }
        first->SetBounds(0, 0, 80, 20);
        second->SetBounds(0, 30, 80, 20);
        list->SetBounds(0, 60, 80, 20);
        list->SetItems({"alpha", "beta", "gamma"});
        first->OnExit = [this] { events.push_back("exit first"); };
        second->OnExit = [this] { events.push_back("exit second"); };
        list->OnChange = [this] { events.push_back("change " + list->Text()); };
        box->OnClick = [this] { events.push_back(box->Checked() ? "click on" : "click off"); };
        pages->OnChange = [this] { events.push_back("page " + pages->ActivePage()->Name()); };
        // With the parameter false the form stays unshown, so the expectations of the
        // parameterised tests must hold without a window on screen as well.
        if (Shown()) {
            form.Show();
            EXPECT_TRUE(user::WaitActive(form));
        }
    }

    bool Shown() const { return GetParam(); }

    // Declared before the form, so it is built first and is still there while the form is
    // destroyed.
    ScriptedDialogs dialogs;
    tk::Form form;
    tk::Edit* first;
    tk::Edit* second;
    tk::ComboBox* list;
    tk::CheckBox* box;
    tk::Button* button;
    tk::PageControl* pages;
    std::vector<std::string> events;
};

TEST_P(ToolkitTest, FocusMoveFromCodeRunsTheExitHandlerBeforeTheMoverGoesOn) {
    // Gives the first edit the focus, so that the handler's SetFocus has something to leave. "exit
    // first" must come before "after move", which holds only if OnExit runs inside SetFocus and
    // not later from the event queue.
    first->SetFocus();
    button->OnClick = [this] {
        second->SetFocus();
        events.push_back("after move");
    };
    button->Click();
    EXPECT_THAT(events, ElementsAre("exit first", "after move"));
    EXPECT_TRUE(second->Focused());
    second->SetFocus();
    EXPECT_THAT(events, ElementsAre("exit first", "after move")) << "staying put is no exit";
}

TEST_P(ToolkitTest, SelectionFromCodeRunsNoChangeHandler) {
    // With three entries 2 is the last, -1 is no selection and 7 is past the end. The selection is
    // already -1 when 7 is set, so this only shows that 7 selects nothing.
    list->SetItemIndex(2);
    list->SetItemIndex(-1);
    list->SetItemIndex(7);
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_TRUE(events.empty());
}

TEST_P(ToolkitTest, UserChoiceRunsChangeHandlerAlsoForTheSameEntry) {
    list->SetItemIndex(0);
    // Down moves from alpha to beta. The reported choice then names entry 1 again, which is
    // already selected, and must still give a second event.
    user::PressIn(*list, user::Key::Down);
    user::ReportChoice(*list, 1);
    EXPECT_THAT(events, ElementsAre("change beta", "change beta"));
}

TEST_P(ToolkitTest, CheckBoxStateChangeFromCodeRunsClickHandler) {
    box->SetChecked(true);
    // Setting the state it already has gives no event, so three calls leave two.
    box->SetChecked(true);
    box->SetChecked(false);
    EXPECT_THAT(events, ElementsAre("click on", "click off"));
}

TEST_P(ToolkitTest, EditChangeHandlerRunsOnlyForADifferentText) {
    int changes = 0;
    first->OnChange = [&] { ++changes; };
    // The first call changes the text and counts 1, the second sets the same text and counts
    // nothing. Two typed keys then bring the count to 3.
    first->SetText("quake");
    first->SetText("quake");
    EXPECT_EQ(changes, 1);
    user::TypeInto(*first, "ab");
    EXPECT_EQ(changes, 3) << "every keystroke of the user is a change";
    EXPECT_EQ(first->Text(), "quakeab");
}

TEST_P(ToolkitTest, EditableSwitchKeepsEntriesAndTypingRunsChangeOnEveryKey) {
    list->SetItemIndex(1);
    list->SetEditable(true);
    EXPECT_THAT(list->Items(), ElementsAre("alpha", "beta", "gamma"));
    EXPECT_EQ(list->ItemIndex(), 1);
    // Emptying the text from code is not recorded either: the first event expected is that of the
    // typed "n".
    list->SetText("");
    user::TypeInto(*list, "new");
    EXPECT_THAT(events, ElementsAre("change n", "change ne", "change new"));
    // Return must neither add the typed "new" as a fourth entry nor replace one, so the list is
    // compared again after the switch back.
    user::PressIn(*list, user::Key::Return);
    EXPECT_EQ(list->Count(), 3) << "Enter adds no entry of its own";
    list->SetEditable(false);
    EXPECT_THAT(list->Items(), ElementsAre("alpha", "beta", "gamma"));
}

TEST_P(ToolkitTest, HidingTheActiveTabMovesThePageAndRunsThePageChange) {
    auto& two = form.Get<tk::TabSheet>("tsTwo");
    pages->SetActivePage(two);
    // Drops whatever the move to tsTwo recorded, so that only the change caused by hiding it is
    // counted.
    events.clear();
    pages->SetTabVisible(two, false);
    EXPECT_THAT(pages->VisibleCaptions(), ElementsAre("tsOne", "tsThree"));
    // Which page takes over is left open. It must not be the hidden one, and the single event must
    // name it.
    ASSERT_NE(pages->ActivePage(), &two);
    EXPECT_THAT(events, ElementsAre("page " + pages->ActivePage()->Name()));
    // The tab comes back between its neighbours, not at the end.
    pages->SetTabVisible(two, true);
    EXPECT_THAT(pages->VisibleCaptions(), ElementsAre("tsOne", "tsTwo", "tsThree"));
}

TEST_P(ToolkitTest, DefaultHandlerCatchesWhatEscapesTheOuterHandlerWhileNestedOnesPropagate) {
    tk::Application::Instance().SetTitle("Tarvo");
    box->OnClick = [] { throw std::runtime_error("disk full"); };
    button->OnClick = [this] {
        // The exception leaves SetChecked and then this handler, so the line below is never
        // reached. The default handler around the click turns it into an error dialog with the
        // application's title.
        box->SetChecked(true);
        events.push_back("outer went on");
    };
    user::ReportClick(*button);
    EXPECT_TRUE(events.empty());
    EXPECT_THAT(dialogs.shown, ElementsAre(ScriptedDialogs::Shown{"error", "Tarvo", "disk full"}));
    // This throws only because the box did become checked before its handler threw: setting an
    // unchanged state runs no handler.
    EXPECT_THROW(box->SetChecked(false), std::runtime_error) << "a handler called from code does not catch";
}

INSTANTIATE_TEST_SUITE_P(HiddenAndShown, ToolkitTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Shown" : "Hidden"; });

// Stands outside the fixture because a key press needs a window that is shown and active, so there
// is no hidden variant. The focus is checked twice, as the toolkit reports it and as the user sees
// it.
TEST(ToolkitFocus, UsersTabRunsTheExitHandlerOnce) {
    tk::Form form("tabForm", tk::BorderStyle::Single);
    auto& first = form.Create<tk::Edit>("edtFirst", form.Client());
    auto& second = form.Create<tk::Edit>("edtSecond", form.Client());
    int exits = 0;
    first.OnExit = [&] { ++exits; };
    form.Show();
    ASSERT_TRUE(user::WaitActive(form));
    first.SetFocus();
    user::PressIn(first, user::Key::Tab);
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(second.Focused());
    EXPECT_TRUE(user::SeesFocus(second));
}

} // namespace
