// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/DatFile.h"
#include "support/OpenSettings.h"
#include "support/ScriptedDialogs.h"
#include "toolkit/Buttons.h"
#include "toolkit/CheckBox.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Edit.h"
#include "toolkit/Form.h"

#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

// A shown window with a name entry between other controls, in tab order: an edit, the list, a hidden
// and a disabled edit, another edit, a pick-only list, a check box and the two buttons.
class KeyRouting : public ::testing::Test {
protected:
    // The controls are created in tab order. The hidden and the disabled edit stand directly after
    // the name entry, so moving on from the entry has to pass over both to reach edtAfter.
    KeyRouting() : form("keyForm", tk::BorderStyle::Single) {
        tk::Handle* client = form.Client();
        first = &form.Create<tk::Edit>("edtFirst", client);
        entry = &form.Create<tk::ComboBox>("cmbEntry", client);
        auto& hidden = form.Create<tk::Edit>("edtHidden", client);
        auto& disabled = form.Create<tk::Edit>("edtDisabled", client);
        after = &form.Create<tk::Edit>("edtAfter", client);
        pick = &form.Create<tk::ComboBox>("cmbPick", client);
        box = &form.Create<tk::CheckBox>("chbBox", client);
        auto& ok = form.Create<tk::Button>("btnOK", client);
        auto& cancel = form.Create<tk::Button>("btnCancel", client);
        int top = 0;
        // Stacks the nine controls in one column at tops 25, 50 and so on to 225. With a height of
        // 22 they do not overlap, and the space right of x = 100 stays free for controls that a
        // test adds.
        for (tk::Control* control : std::initializer_list<tk::Control*>{first, entry, &hidden, &disabled,
                                                                        after, pick, box, &ok, &cancel})
            control->SetBounds(0, top += 25, 100, 22);
        hidden.SetVisible(false);
        disabled.SetEnabled(false);
        entry->SetItems({"alpha", "beta"});
        // Made editable and then emptied, so that the text a test finds later is what it typed.
        entry->SetEditable(true);
        entry->SetText("");
        pick->SetItems({"one", "two"});
        // Records the text as it is when the handler runs, which shows whether a key changed the
        // entry before or after the exit.
        entry->OnExit = [this] { events.push_back("exit with \"" + entry->Text() + "\""); };
        ok.OnClick = [this] { events.push_back("ok"); };
        cancel.OnClick = [this] { events.push_back("cancel"); };
        form.SetDefaultButton(ok);
        form.SetCancelButton(cancel);
        // An EXPECT, because the fatal ASSERT macros return from the function and cannot be used
        // in a constructor.
        EXPECT_TRUE(user::ShowActive(form));
    }

    // Declared before the form, so it is constructed earlier and destroyed later than the form.
    ScriptedDialogs dialogs;
    tk::Form form;
    // This and the pointers below refer to controls created through the form; the fixture does not
    // delete them.
    tk::Edit* first;
    tk::ComboBox* entry;
    tk::Edit* after;
    tk::ComboBox* pick;
    tk::CheckBox* box;
    // Exits, key presses and button clicks share one list, so a test can check their order as well
    // as whether they happened.
    std::vector<std::string> events;
};

TEST_F(KeyRouting, EnterInANameEntryGoesToTheListsKeyPressHandlerAndNotToOk) {
    // Enter reaches the handler as a carriage return, which is logged under a readable name.
    entry->OnKeyPress = [this](char key) {
        events.push_back(key == '\r' ? "key Enter" : "key " + std::string(1, key));
    };
    entry->SetFocus();
    user::Type(form, "ab");
    user::Press(form, user::Key::Return);
    // The list is compared in full, so it also rules out an "exit" or an "ok" after the Enter:
    // with a key press handler set, Enter goes there and nowhere else.
    EXPECT_THAT(events, ElementsAre("key a", "key b", "key Enter"));
    EXPECT_EQ(entry->Text(), "ab") << "the characters reach the list";
    EXPECT_TRUE(entry->Focused()) << "the handler decides where the focus goes";
}

TEST_F(KeyRouting, EnterWithoutKeyPressHandlerEndsTheEntryOnTheNextControlThatCanTakeTheFocus) {
    entry->SetFocus();
    user::Type(form, "new");
    user::Press(form, user::Key::Enter);
    // The first Enter ends the entry: its exit handler sees the typed name and the focus passes
    // the hidden and the disabled edit. There is no "ok" yet. The second Enter comes from a plain
    // edit and presses the default button.
    EXPECT_THAT(events, ElementsAre("exit with \"new\""));
    EXPECT_TRUE(after->Focused());
    EXPECT_TRUE(user::SeesFocus(*after));
    user::Press(form, user::Key::Return);
    EXPECT_THAT(events, ElementsAre("exit with \"new\"", "ok"));
}

TEST_F(KeyRouting, EscAbandonsTheEntryAsAnEmptyNameAndASecondEscCancels) {
    entry->SetFocus();
    user::Type(form, "new");
    user::Press(form, user::Key::Escape);
    // The text is emptied before the exit handler runs, so the handler sees "" and not "new". An
    // exit handler can therefore tell an abandoned entry by its empty name. The focus has moved to
    // a plain edit, where the next Esc reaches the cancel button.
    EXPECT_THAT(events, ElementsAre("exit with \"\""));
    EXPECT_TRUE(after->Focused());
    user::Press(form, user::Key::Escape);
    EXPECT_THAT(events, ElementsAre("exit with \"\"", "cancel"));
}

TEST_F(KeyRouting, EverywhereElseEnterPressesOkAndEscCancels) {
    // Without editing, the entry is a pick-only list like the other, so it can take its place in
    // the loop.
    entry->SetEditable(false);
    for (tk::Control* control : std::initializer_list<tk::Control*>{first, pick, box, entry}) {
        control->SetFocus();
        // Cleared after the focus has moved, since moving it can log an exit of its own.
        events.clear();
        user::Press(form, user::Key::Return);
        user::Press(form, user::Key::Escape);
        EXPECT_THAT(events, ElementsAre("ok", "cancel")) << control->Name();
    }
    EXPECT_EQ(pick->ItemIndex(), -1) << "the keys chose nothing in the list";
}

// A focused button takes Enter and Space itself; a button of no size is a focus sink the user never sees
// focused, and Enter there presses OK.
TEST_F(KeyRouting, EnterAndSpaceClickTheFocusedButton) {
    auto& other = form.Create<tk::Button>("btnOther", form.Client());
    other.SetBounds(110, 25, 75, 25);
    other.OnClick = [this] { events.push_back("other"); };
    auto& sink = form.Create<tk::Button>("btnSink", form.Client());
    sink.SetBounds(0, 0, 0, 0);
    // The form is already on screen, and Qt does not show a child added to a visible parent until
    // it is asked to.
    other.SetVisible(true);
    sink.SetVisible(true);
    auto& cancel = form.Get<tk::Button>("btnCancel");
    for (tk::Button* button : {&cancel, &other}) {
        button->SetFocus();
        events.clear();
        user::Press(form, user::Key::Return);
        user::Press(form, user::Key::Enter);
        user::Press(form, user::Key::Space);
        const std::string clicked = button == &cancel ? "cancel" : "other";
        // Three keys, three clicks of the focused button. An "ok" among them would mean that Enter
        // had gone to the default button instead.
        EXPECT_THAT(events, ElementsAre(clicked, clicked, clicked)) << button->Name();
    }
    // The sink has no click handler, and the expected "ok" shows that its Enter goes on to the
    // default button.
    sink.SetFocus();
    events.clear();
    user::Press(form, user::Key::Return);
    EXPECT_THAT(events, ElementsAre("ok"));
}

// The settings window running with two configurations and the shipped catalogue, open.
class SettingsKeys : public ::testing::Test {
protected:
    SettingsKeys() {
        // Writes records 0 and 1, named "Config 0" and "Config 1", and marks the second active.
        // That is why the tests look for saved options in record 1.
        for (int i = 0; i < 2; ++i) {
            store::TCfgRecord record;
            record.SetInteger(store::CfgField::Index, i);
            record.SetFlag(store::CfgField::Active, i == 1);
            record.SetText(store::CfgField::Name, "Config " + std::to_string(i));
            store::WriteRecord(program.dir.File("Tarvo.dat"), i, record);
        }
        // Both files have to be in the folder before Start, so that the program starts with them.
        WriteBytes(program.dir.File("Tarvo.ini"), ReadBytes(TARVO_RESOURCES "/Tarvo.ini"));
        program.Start();
        f = program.formMain;
        EXPECT_TRUE(user::ShowActive(*program.dlgStart));
        EXPECT_TRUE(OpenSettings(program));
        // Taken after the windows are open, so that anything written while starting does not count
        // as a save by the test.
        dataBefore = DataFile();
        catalogueBefore = Catalogue();
    }

    std::string DataFile() const { return ReadBytes(program.dir.File("Tarvo.dat")); }
    std::string Catalogue() const { return ReadBytes(program.dir.File("Tarvo.ini")); }
    // Compares both files byte for byte with the last snapshot, so a save that rewrites identical
    // content goes unnoticed; tests that must notice one call ChangeAnOption first.
    bool NothingSaved() const { return DataFile() == dataBefore && Catalogue() == catalogueBefore; }

    // A change that the next save writes, so that a save shows in the data file.
    void ChangeAnOption() {
        // The snapshot is renewed because an earlier step of the same test may have saved. From
        // here on NothingSaved refers to the state just before this change.
        dataBefore = DataFile();
        catalogueBefore = Catalogue();
        // Toggled rather than set, so the option differs from its current value however often a
        // test calls this.
        f->chbWin->SetChecked(!f->chbWin->Checked());
    }

    // A name entry opened in a list, as the Add and New config handlers open one.
    void OpenEntry(tk::ComboBox& list) {
        // The focus comes last, when the list is already an empty edit field, so that typing goes
        // into the entry.
        list.SetEditable(true);
        list.SetText("");
        list.SetFocus();
    }

    Program program;
    TformMain* f;
    std::string dataBefore;
    std::string catalogueBefore;
};

TEST_F(SettingsKeys, EnterInAGameNameEntryEndsItAndDoesNotPressOk) {
    // Set by hand because OpenEntry only prepares the list; the handler that normally begins
    // adding a game does not run here.
    program.shared.AddingGame = true;
    OpenEntry(*f->cmbGame);
    user::Type(*f, "Doom");
    user::Press(*f, user::Key::Return);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(DataFile(), dataBefore) << "OK saves the configuration";
    // The new name is expected as the last item, so ending the entry appended it to the list.
    EXPECT_EQ(f->cmbGame->Item(f->cmbGame->Count() - 1), "Doom") << "the entry ended";
    EXPECT_TRUE(f->edtWdir->Focused()) << "the next field takes the focus";
}

TEST_F(SettingsKeys, EscInAConfigurationNameEntryAbandonsItThenCancels) {
    // A value no entry would hold, so that a handler that never ran is not mistaken for one that
    // saw an empty name.
    std::string exitSaw = "<no exit>";
    // Replaces the list's own exit handler for this test; what is checked is the text at the
    // moment of the exit.
    f->cmbConfig->OnExit = [&] { exitSaw = f->cmbConfig->Text(); };
    OpenEntry(*f->cmbConfig);
    program.shared.AddingConfig = true;
    user::Type(*f, "Banshee");
    user::Press(*f, user::Key::Escape);
    EXPECT_EQ(exitSaw, "");
    EXPECT_TRUE(f->Visible());
    user::Press(*f, user::Key::Escape);
    EXPECT_FALSE(f->Visible());
    EXPECT_TRUE(program.dlgStart->Visible());
    EXPECT_TRUE(NothingSaved());
}

TEST_F(SettingsKeys, EnterInAnEditPressesOk) {
    f->edtMem->SetFocus();
    user::Type(*f, "4096");
    user::Press(*f, user::Key::Return);
    EXPECT_FALSE(f->Visible());
    // Record 1 is the active configuration set up by the fixture, and so the one that OK saves.
    EXPECT_EQ(store::ReadRecord(program.dir.File("Tarvo.dat"), 1)->Text(store::CfgField::Mem), "4096");
}

TEST_F(SettingsKeys, EscInAPickOnlyListCancels) {
    // One Esc is enough here, where an open name entry takes the first one for itself and needs a
    // second to cancel.
    f->cmbRes->SetFocus();
    user::Press(*f, user::Key::Escape);
    EXPECT_FALSE(f->Visible());
    EXPECT_TRUE(NothingSaved());
}

// However OK is reached, an open entry ends through its exit handler before anything is saved.
TEST_F(SettingsKeys, OkEndsAnOpenEntryBeforeItSaves) {
    std::vector<std::string> exits;
    // Builds an exit handler that looks at the files when it runs, not when it is made, so its
    // note says whether the save had already happened. The name is captured by value because the
    // parameter is gone by then.
    const auto noteExit = [&](const char* name) {
        return
            [&, name] { exits.push_back(std::string(name) + (NothingSaved() ? " before saving" : " late")); };
    };
    f->cmbConfig->OnExit = noteExit("cmbConfig");
    f->edtCmd->OnExit = noteExit("edtCmd");

    // Makes the coming save change the data file. Without a difference, an exit that came after
    // the save would still be noted as before it.
    ChangeAnOption();
    f->edtCmd->SetFocus(); // a modification's command still to come
    user::Press(*f, user::Key::Return);
    EXPECT_THAT(exits, ElementsAre("edtCmd before saving"));
    EXPECT_FALSE(f->Visible());

    // The two ways differ in the focus: a mouse click can move it off the list and so end the
    // entry, while the direct call moves nothing by itself. The entry has to end first in both.
    for (const bool byMouse : {true, false}) {
        exits.clear();
        // OK has closed the window, both before the loop and in the round before, so it is opened
        // again.
        ASSERT_TRUE(OpenSettings(program));
        ChangeAnOption();
        OpenEntry(*f->cmbConfig);
        program.shared.AddingConfig = true;
        if (byMouse)
            user::Click(*f->btnOK);
        else
            f->btnOKClick();
        EXPECT_THAT(exits, ElementsAre("cmbConfig before saving")) << (byMouse ? "click" : "from code");
        // The list's exit handler is the noting one here and leaves the flag alone, so it is
        // cleared elsewhere on the way through OK.
        EXPECT_FALSE(program.shared.AddingConfig);
        // The noting handler does not turn editing off, so the list is made pick-only again for
        // the next round.
        f->cmbConfig->SetEditable(false);
    }
}

// Tab to Cancel and Enter or Space: Cancel, not OK; Help the same way opens the help and stays.
TEST_F(SettingsKeys, EnterAndSpaceOnAFocusedButtonClickThatButton) {
    for (const user::Key key : {user::Key::Return, user::Key::Space}) {
        SCOPED_TRACE(int(key));
        // Leaves something unsaved, so that a key that reached OK instead of Cancel would show in
        // the data file.
        ChangeAnOption();
        // Starting from OK, one Tab has to land on Cancel, which ties the test to the order of the
        // two buttons.
        f->btnOK->SetFocus();
        user::Press(*f, user::Key::Tab);
        ASSERT_TRUE(f->CancelBtn->Focused());
        user::Press(*f, key);
        EXPECT_FALSE(f->Visible());
        EXPECT_TRUE(program.dlgStart->Visible());
        EXPECT_TRUE(NothingSaved()) << "Cancel saves nothing";
        // Cancel hid the window. Reopening it serves the next key and, after the last, the Help
        // button below.
        ASSERT_TRUE(OpenSettings(program));
    }
    f->HelpBtn->SetFocus();
    user::Press(*f, user::Key::Return);
    ASSERT_EQ(program.dialogs.helpTopics.size(), 1u);
    EXPECT_EQ(program.dialogs.helpTopics[0].name, "HelpContents1");
    EXPECT_TRUE(f->Visible());
}

// Both tools buttons take Enter, as a click, from the keyboard alone.
TEST_F(SettingsKeys, EnterOnTheStartWindowsToolsButtonsOpensTheSettingsWindow) {
    TdlgStart& start = *program.dlgStart;
    // The fixture leaves the settings window open in front, so it is cancelled first to get back
    // to the start window.
    user::Press(*f, user::Key::Escape);
    ASSERT_TRUE(user::WaitActive(start));
    user::Press(start, user::Key::Tab);
    ASSERT_TRUE(start.btnTools->Focused());
    user::Press(start, user::Key::Return);
    // The change of windows may take a moment, hence the wait before the start window is checked.
    EXPECT_TRUE(user::WaitActive(*f));
    EXPECT_FALSE(start.Visible());

    user::Press(*f, user::Key::Escape);
    ASSERT_TRUE(user::WaitActive(start));
    // Going backwards reaches the other button, so Tab and Shift+Tab, Return and Enter are each
    // tried once.
    user::Press(start, user::Key::BackTab);
    ASSERT_TRUE(start.BitBtn1->Focused());
    user::Press(start, user::Key::Enter);
    EXPECT_TRUE(user::WaitActive(*f));
    EXPECT_FALSE(start.Visible());
    EXPECT_TRUE(program.dialogs.shown.empty());
}

// Esc and the close box hide the window and end no field: what was typed into the focused one is neither
// saved nor refused, now or by a later save.
TEST_F(SettingsKeys, EscAndTheCloseBoxSaveNothingTypedIntoTheFocusedField) {
    const std::string folder = program.dir.File("games");
    // Created so that the first case types a folder that exists. The second types a path below it
    // that does not, which the field would refuse if it were ended.
    std::filesystem::create_directory(folder);
    const struct {
        const char* what;
        tk::Edit* field;
        std::string typed;
        std::function<void()> leave;
    } cases[] = {
        {"Esc after a folder", f->edtWdir, folder, [this] { user::Press(*f, user::Key::Escape); }},
        {"Esc after a refused folder", f->edtWdir, folder + "/missing",
         [this] { user::Press(*f, user::Key::Escape); }},
        {"the close box after a command", f->edtCmd, "quake -game typed", [this] { user::CloseBox(*f); }},
        {"the close box after a QuakeSpy path", f->edtQSpyapp, "/opt/qspy", [this] { user::CloseBox(*f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture opened the window for the first case; the later ones find it hidden and open
        // it again.
        ASSERT_TRUE(f->Visible() || OpenSettings(program));
        // The field's text and the commands are copied before typing, to be compared once the
        // window is hidden.
        const std::string stored = c.field->Text();
        const std::vector<std::string> commands = program.shared.ModCmds;
        user::Click(*c.field);
        user::Type(*f, c.typed);
        c.leave();
        EXPECT_FALSE(f->Visible());
        EXPECT_TRUE(program.dlgStart->Visible());
        EXPECT_TRUE(program.dialogs.shown.empty());
        EXPECT_EQ(c.field->Text(), stored) << "what was typed is gone";
        EXPECT_EQ(program.shared.ModCmds, commands);
        EXPECT_EQ(Catalogue(), catalogueBefore);
        user::ChooseEntry(*program.dlgStart->cmbLaunchMod, 0); // a choice that saves the catalogue
        // The snapshot is still the fixture's, as nothing here renews it. Equal bytes after a save
        // mean that the typed text was left neither in the field nor in what the catalogue is
        // written from.
        EXPECT_EQ(Catalogue(), catalogueBefore) << "a later save does not bring it back";
        EXPECT_TRUE(program.dialogs.shown.empty());
    }
}

// A refusal is never followed by the window closing: it stays open with the refused field focused,
// whichever way the user tried to leave.
TEST_F(SettingsKeys, ARefusedFolderKeepsTheWindowOpenOnTheField) {
    // Only the path is made up; the folder is not created, which is what makes the field refuse
    // it.
    const std::string missing = program.dir.File("missing");
    const struct {
        const char* what;
        std::function<void()> leave;
        // How many error messages the way of leaving brings up. Tab followed by Enter tries to
        // leave twice and is refused twice, so it expects 2.
        std::size_t refusals;
    } leaves[] = {
        {"a click on Cancel", [this] { user::Click(*f->CancelBtn); }, 1},
        {"a click on OK", [this] { user::Click(*f->btnOK); }, 1},
        {"Enter", [this] { user::Press(*f, user::Key::Return); }, 1},
        {"Tab, which the field refuses, then Enter",
         [this] {
             user::Press(*f, user::Key::Tab);
             user::Press(*f, user::Key::Return);
         },
         2},
    };
    // Typed once for all the cases: a refusal leaves both text and focus in place, so the next
    // case starts from the same refused field.
    user::Click(*f->edtWdir);
    user::Type(*f, missing);
    // With an option changed, a save that slipped through despite the refusal would alter the data
    // file and fail NothingSaved.
    ChangeAnOption();
    for (const auto& c : leaves) {
        SCOPED_TRACE(c.what);
        program.dialogs.shown.clear();
        c.leave();
        // Builds a list of c.refusals equal messages, so the number of errors is checked together
        // with their kind, title and text.
        EXPECT_EQ(program.dialogs.shown, std::vector<ScriptedDialogs::Shown>(
                                             c.refusals, {"error", "Error", "Not a valid\rdirectory!"}));
        EXPECT_TRUE(f->Visible());
        EXPECT_TRUE(f->edtWdir->Focused());
        EXPECT_TRUE(user::SeesFocus(*f->edtWdir));
        EXPECT_EQ(f->edtWdir->Text(), missing);
        EXPECT_TRUE(NothingSaved());
    }
}

} // namespace
