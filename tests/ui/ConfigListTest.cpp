// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/DatFile.h"
#include "support/OpenSettings.h"
#include "toolkit/qt/Widgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAreArray;
using namespace Qt::StringLiterals;

namespace {

// Drives the settings window with clicks and keys and compares three things: the list and fields
// on screen, the start window's list, and the records in the data file. A test calls Open first,
// which writes the records, starts the program and sets the pointers the other helpers use. New
// config saves the selected configuration and opens a name entry; a finished entry joins the list
// at once, but its record reaches the file with the next save. Position 4 is the pass-through
// configuration, which hides the options, and deleting is possible from position 5 on.
const std::vector<std::string> kNames{"Voodoo 1",   "Voodoo 2", "Voodoo 2 SLI", "Voodoo 3",
                                      "No options", "Mine",     "Yours",        "Last"};

// The heap size that configuration i holds in the data file.
std::string HeapOf(int i) {
    // The values differ by position, so a heap size tells which record it came from: configuration
    // 3 holds 4000.
    return std::to_string(1000 * (i + 1));
}

// Takes spaces off both ends, and an entry of nothing but spaces becomes empty. For two spaces,
// Mine and one space, first is 2 and the last letter is at 5, so 5 - 2 + 1 = 4 characters are
// kept.
std::string Trimmed(const std::string& entry) {
    const auto first = entry.find_first_not_of(' ');
    return first == std::string::npos ? "" : entry.substr(first, entry.find_last_not_of(' ') - first + 1);
}

// Keeps the number and order of the entries, so the start window's list can be compared with plain
// names regardless of padding.
std::vector<std::string> Trimmed(const std::vector<std::string>& entries) {
    std::vector<std::string> trimmed;
    for (const auto& entry : entries)
        trimmed.push_back(Trimmed(entry));
    return trimmed;
}

// The expected list after adding: FirstNames(2, {"Third"}) gives Voodoo 1, Voodoo 2, Third. The
// count may be 8 at most, the size of kNames.
std::vector<std::string> FirstNames(int count, const std::vector<std::string>& added = {}) {
    std::vector<std::string> names(kNames.begin(), kNames.begin() + count);
    names.insert(names.end(), added.begin(), added.end());
    return names;
}

// The program with the first count configurations, the one at active marked (none for -1), the shipped
// catalogue, and the settings window opened with the start window's tools button. No data file at all
// for a count of 0.
class ConfigList : public ::testing::Test {
protected:
    // Call it once, before any helper that uses f or the records. The files have to be in place
    // before Start, and count must not exceed the size of names. A failed assertion in here leaves
    // Open, not the test that called it.
    void Open(int count, int active) {
        for (int i = 0; i < count; ++i) {
            store::TCfgRecord record;
            record.SetInteger(store::CfgField::Index, i);
            // With active at -1 this matches no record, so none is marked.
            record.SetFlag(store::CfgField::Active, i == active);
            // Taken from the fixture's own names and not from kNames, so a test can change one
            // before it calls Open.
            record.SetText(store::CfgField::Name, names[std::size_t(i)]);
            record.SetText(store::CfgField::Mem, HeapOf(i));
            // Sound is on at odd positions, which lets the check box show which record was loaded.
            record.SetFlag(store::CfgField::Sound, i % 2 == 1);
            store::WriteRecord(DatPath(), i, record);
        }
        WriteBytes(program.dir.File("Tarvo.ini"), ReadBytes(TARVO_RESOURCES "/Tarvo.ini"));
        program.Start();
        f = program.formMain;
        start = program.dlgStart.get();
        ASSERT_TRUE(OpenSettings(program));
        ASSERT_EQ(f->cmbConfig->ItemIndex(), active);
    }

    std::string DatPath() const { return program.dir.File("Tarvo.dat"); }
    std::string DataFile() const { return ReadBytes(DatPath()); }
    // Reads the file anew at every call, so two calls around an action show what it wrote. If the
    // records can't be read, value() throws and the test fails.
    std::vector<store::TCfgRecord> Records() const { return store::ReadRecords(DatPath()).value(); }

    // The old text is selected first, so the typing replaces it. The new value stays in the window
    // until some action saves it.
    void TypeHeap(const std::string& heap) {
        user::Click(*f->edtMem);
        tk::QtLineEdit(*f->edtMem)->selectAll();
        user::Type(*f, heap);
    }

    // Typed through the window system, one character at a time, as a keyboard with them would.
    void TypeText(const QString& text) {
        // The key code is unknown, so the text alone carries the character; this also works for
        // characters that no key code stands for. The events go to the window and reach whatever
        // has the focus, so the field must have it already.
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, tk::QtWidget(*f)->windowHandle(), Qt::Key_unknown,
                                QString(character), Qt::NoModifier);
    }

    // Tab ends the entry and puts the name in the list, without writing its record. Adding a
    // second one writes the first, because New config saves what is selected.
    void AddConfig(const std::string& name) {
        user::Click(*f->btnNewCfg);
        user::Type(*f, name);
        user::Press(*f, user::Key::Tab);
    }

    // The editable list and the shared flag both stand for an open entry, so they have to be reset
    // together.
    void ExpectEntryEnded() const {
        EXPECT_FALSE(f->cmbConfig->Editable());
        EXPECT_FALSE(program.shared.AddingConfig);
    }

    // Every record at its own position, with its name.
    void ExpectRecordsInPlace(const std::vector<std::string>& expected) const {
        const auto records = Records();
        // Stops here on a wrong count, as the loop below indexes expected by the record's
        // position.
        ASSERT_EQ(records.size(), expected.size());
        for (int i = 0; i < int(records.size()); ++i) {
            EXPECT_EQ(records[std::size_t(i)].Integer(store::CfgField::Index), i);
            EXPECT_EQ(records[std::size_t(i)].Text(store::CfgField::Name), expected[std::size_t(i)]);
        }
    }

    // ... and only the one at active marked, as after OK or a deletion.
    void ExpectSoundFile(const std::vector<std::string>& expected, int active) const {
        ExpectRecordsInPlace(expected);
        const auto records = Records();
        // Compares the stored byte itself, so a mark other than exactly 1 or 0 fails too.
        for (int i = 0; i < int(records.size()); ++i)
            EXPECT_EQ(records[std::size_t(i)].FlagByte(store::CfgField::Active), i == active ? 1 : 0) << i;
    }

    std::vector<std::string> names = kNames; // as the data file holds them
    Program program;
    // Both pointers are null until Open sets them, and they refer to windows that belong to
    // program.
    TformMain* f = nullptr;
    TdlgStart* start = nullptr;
};

// The record from the Res field to its end. It allows comparing the options of two records whose
// index, name and mark differ, as long as those fields are stored before Res.
std::string OptionBytes(const store::TCfgRecord& record) {
    const auto& bytes = record.RawBytes();
    return {bytes.begin() + store::FieldOf(store::CfgField::Res).offset, bytes.end()};
}

TEST_F(ConfigList, ANewConfigurationKeepsTheShownValuesAndOkWritesItAtTheEnd) {
    Open(8, 2);
    // Typed but not saved, so the value shows both that New config saves configuration 2 and that
    // the new one takes over what is on screen.
    TypeHeap("77777");
    user::Click(*f->btnNewCfg);
    EXPECT_TRUE(f->cmbConfig->Editable());
    EXPECT_EQ(f->cmbConfig->Text(), "");
    EXPECT_EQ(f->ActiveControl(), f->cmbConfig);
    EXPECT_EQ(QApplication::focusWidget(), tk::QtCombo(*f->cmbConfig));
    EXPECT_EQ(Records()[2].Text(store::CfgField::Mem), "77777") << "New config saved the shown configuration";
    user::Type(*f, "Banshee");
    user::Press(*f, user::Key::Tab);

    ExpectEntryEnded();
    EXPECT_THAT(f->cmbConfig->Items(), ElementsAreArray(FirstNames(8, {"Banshee"})));
    EXPECT_EQ(f->cmbConfig->ItemIndex(), 8);
    EXPECT_EQ(f->edtMem->Text(), "77777");
    // Configuration 2 has an even position, so its sound is off, and the new one keeps that.
    EXPECT_FALSE(f->chbSound->Checked());
    EXPECT_TRUE(f->btnDelCfg->Enabled());
    EXPECT_EQ(Records().size(), 8u) << "the record comes with the next save";

    user::Click(*f->btnOK);
    ExpectSoundFile(FirstNames(8, {"Banshee"}), 8);
    const auto records = Records();
    // Nothing was changed after New config, so the record written by OK must carry the same
    // options as the one it started from.
    EXPECT_EQ(OptionBytes(records[8]), OptionBytes(records[2]));
    EXPECT_EQ(records[8].Text(store::CfgField::Mem), "77777");
    EXPECT_THAT(Trimmed(start->cmbLaunchConfig->Items()), ElementsAreArray(FirstNames(8, {"Banshee"})));
    EXPECT_EQ(start->cmbLaunchConfig->ItemIndex(), 8);
}

TEST_F(ConfigList, NewConfigDuringANameEntryEndsItFirst) {
    Open(8, 6);
    user::Click(*f->btnNewCfg);
    user::Type(*f, "One");
    // The second click does two things in order: it ends the entry One, which becomes position 8,
    // and then saves that configuration as it would any selected one. That is why the file has
    // nine records before Two is typed.
    user::Click(*f->btnNewCfg);
    EXPECT_THAT(f->cmbConfig->Items(), ElementsAreArray(FirstNames(8, {"One"})));
    ExpectRecordsInPlace(FirstNames(8, {"One"}));
    EXPECT_TRUE(f->cmbConfig->Editable()) << "a new entry is open";
    EXPECT_TRUE(program.shared.AddingConfig);
    EXPECT_EQ(f->cmbConfig->Text(), "");
    user::Type(*f, "Two");
    user::Press(*f, user::Key::Tab);
    EXPECT_THAT(f->cmbConfig->Items(), ElementsAreArray(FirstNames(8, {"One", "Two"})));
    EXPECT_EQ(f->cmbConfig->ItemIndex(), 9);
}

// The close box ends no field: a name typed into an open entry is dropped, as Esc in the list drops it, and
// the configuration selected before New config is selected again.
TEST_F(ConfigList, TheCloseBoxDropsANameEntry) {
    Open(8, 6);
    user::Click(*f->btnNewCfg);
    user::Type(*f, "Closed");
    f->Close();
    EXPECT_FALSE(f->Visible());
    EXPECT_FALSE(f->cmbConfig->Editable());
    EXPECT_FALSE(program.shared.AddingConfig);
    EXPECT_THAT(f->cmbConfig->Items(), ElementsAreArray(FirstNames(8)));
    EXPECT_EQ(f->cmbConfig->ItemIndex(), 6);
    // The start window has to be active again before it can take the click that reopens the
    // settings.
    ASSERT_TRUE(user::WaitActive(*start));
    user::Click(*start->btnTools);
    EXPECT_THAT(f->cmbConfig->Items(), ElementsAreArray(FirstNames(8))) << "nothing came back";
}

// New config on the pass-through configuration brings back the OpenGL and 3Dfx tabs at once; the rest
// of the options come back once the entry ends elsewhere, and stay away when it returns to position 4.
TEST_F(ConfigList, NewConfigOnThePassThroughConfigurationShowsTheOptionTabs) {
    Open(8, 4);
    // The empty name comes first because it leads back to position 4 with eight entries left. Rush
    // therefore also starts from the pass-through configuration, and lands at position 8.
    for (const std::string name : {"", "Rush"}) {
        SCOPED_TRACE(name);
        user::Click(*f->btnNewCfg);
        EXPECT_TRUE(f->PageControl1->TabVisible(*f->tsOpenGL));
        EXPECT_TRUE(f->PageControl1->TabVisible(*f->ts3Dfx));
        EXPECT_FALSE(f->PageControl1->TabVisible(*f->tsQuake));
        EXPECT_FALSE(f->Screenbox->Visible());
        EXPECT_FALSE(f->SystemBox->Visible());
        user::Type(*f, name);
        const bool options = !name.empty();
        if (options) {
            EXPECT_EQ(f->cmbConfig->ItemIndex(), -1) << "a name being typed is no configuration yet";
            EXPECT_TRUE(f->PageControl1->TabVisible(*f->tsOpenGL));
            EXPECT_TRUE(f->Screenbox->Visible());
            EXPECT_FALSE(f->btnDelCfg->Enabled());
        }
        // Tab ends the entry either way: empty, it returns to position 4 and the options go away
        // again; with a name, position 8 is selected and they all show.
        user::Press(*f, user::Key::Tab);
        EXPECT_EQ(f->cmbConfig->ItemIndex(), options ? 8 : 4);
        EXPECT_EQ(f->PageControl1->TabVisible(*f->tsQuake), options);
        EXPECT_EQ(f->PageControl1->TabVisible(*f->tsOpenGL), options);
        EXPECT_EQ(f->Screenbox->Visible(), options);
        EXPECT_EQ(f->SystemBox->Visible(), options);
    }
}

TEST_F(ConfigList, OpeningTheListSavesTheShownConfigurationAndChoosingAnotherLoadsIt) {
    Open(8, 5);
    TypeHeap("55555");
    // Kept to show that saving configuration 5 leaves the record after it alone.
    const store::TCfgRecord sixBefore = Records()[6];
    user::Click(*f->cmbConfig);
    QAbstractItemView* entries = tk::QtCombo(*f->cmbConfig)->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(entries->window()));
    EXPECT_EQ(Records()[5].Text(store::CfgField::Mem), "55555") << "saved before anything is chosen";
    EXPECT_EQ(Records()[6].RawBytes(), sixBefore.RawBytes());
    QTest::keyClick(entries, Qt::Key_Escape);
    // The list must be gone before the loop opens it again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !entries->isVisible(); }));

    // Goes from a deletable configuration to the pass-through one and on to a built-in one, so the
    // options are hidden at 4 and have to come back at 3.
    for (const int chosen : {6, 4, 3}) {
        SCOPED_TRACE(chosen);
        user::ChooseEntry(*f->cmbConfig, chosen);
        EXPECT_EQ(f->cmbConfig->ItemIndex(), chosen);
        EXPECT_EQ(f->ActiveControl(), f->btnDummy);
        EXPECT_TRUE(user::SeesFocus(*f->btnDummy));
        EXPECT_EQ(f->btnDelCfg->Enabled(), chosen >= 5);
        EXPECT_EQ(f->Screenbox->Visible(), chosen != 4);
    }
    EXPECT_EQ(f->edtMem->Text(), HeapOf(3)) << "the pass-through record loads nothing";
    // Position 3 is odd, so its sound is on; together with the heap size 4000 this shows that
    // record 3 was loaded.
    EXPECT_TRUE(f->chbSound->Checked());
    EXPECT_EQ(Records()[5].Text(store::CfgField::Mem), "55555");
}

// The parameter is true for an open name entry and false for no selected configuration.
class OpeningTheList : public ConfigList, public ::testing::WithParamInterface<bool> {};

// With a name entry open, also after an entry was picked into it, or with no configuration selected,
// opening the list saves nothing.
TEST_P(OpeningTheList, SavesNothingWithoutASelectedConfiguration) {
    const bool entry = GetParam();
    Open(8, entry ? 5 : -1);
    // With an entry, the click on New config below saves this value to record 5. Without a
    // selection it is never saved.
    TypeHeap("12");
    if (entry) {
        user::Click(*f->btnNewCfg);
        user::Type(*f, "Half");
    }
    QAbstractItemView* entries = tk::QtCombo(*f->cmbConfig)->view();
    const auto openList = [&] {
        if (entry)
            user::Press(*f, user::Key::F4); // a click on an editable list lands in its text
        else
            user::Click(*f->cmbConfig);
        return QTest::qWaitForWindowExposed(entries->window());
    };
    // Read after New config has done its own saving, so any difference from here on comes from
    // opening the list or picking from it.
    const std::string before = DataFile();
    ASSERT_TRUE(openList());
    EXPECT_EQ(DataFile(), before);
    if (entry) {
        user::PickEntry(*f->cmbConfig, 6);
        EXPECT_EQ(f->cmbConfig->Text(), kNames[6]);
        EXPECT_TRUE(program.shared.AddingConfig) << "picking ends no entry";
        EXPECT_EQ(f->edtMem->Text(), "12") << "nor loads anything";
        ASSERT_TRUE(openList());
        EXPECT_EQ(DataFile(), before) << "the picked configuration is not saved over";
    }
    tk::QtCombo(*f->cmbConfig)->hidePopup();
    // With an entry, record 5 holds the 12 that New config saved; with nothing selected it still
    // has its original 6000.
    EXPECT_EQ(Records()[5].Text(store::CfgField::Mem), entry ? "12" : HeapOf(5));
}

INSTANTIATE_TEST_SUITE_P(States, OpeningTheList, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "DuringANameEntry" : "NoneSelected"; });

// One deletion: how many configurations there are, which one goes, and where the selection ends
// up. All positions count from 0.
struct Deletion {
    int count;
    int selected;
    int after; // the position selected afterwards
};

// GoogleTest prints the parameter with this, so a failure reads as 7 of 8 and not as raw bytes.
std::ostream& operator<<(std::ostream& out, const Deletion& d) {
    return out << d.selected << " of " << d.count;
}

class DeleteConfig : public ConfigList, public ::testing::WithParamInterface<Deletion> {};

TEST_P(DeleteConfig, SelectsTheNextInItsPlaceOrTheOneBeforeTheLast) {
    const Deletion d = GetParam();
    Open(d.count, d.selected);
    // This edit belongs to the configuration about to be deleted. It must vanish with it and not
    // be saved into the one that takes its place.
    TypeHeap("99999");
    user::Click(*f->btnDelCfg);

    std::vector<std::string> left = FirstNames(d.count);
    left.erase(left.begin() + d.selected);
    // Deleting 5 of 8 leaves 5 selected, which was 6 before, so its heap size is 7000. Deleting 7
    // of 8 selects 6, which has not moved, and gives 7000 as well.
    const int shown = d.after < d.selected ? d.after : d.after + 1; // its position before the deletion
    EXPECT_THAT(f->cmbConfig->Items(), ElementsAreArray(left));
    EXPECT_EQ(f->cmbConfig->ItemIndex(), d.after);
    // When the selection falls on position 4, the field keeps the typed 99999, since nothing is
    // loaded over it.
    EXPECT_EQ(f->edtMem->Text(), d.after == 4 ? "99999" : HeapOf(shown)) << "the pass-through loads nothing";
    EXPECT_EQ(f->btnDelCfg->Enabled(), d.after >= 5);
    EXPECT_EQ(f->Screenbox->Visible(), d.after != 4);
    EXPECT_EQ(f->ActiveControl(), f->btnDummy);
    EXPECT_THAT(Trimmed(start->cmbLaunchConfig->Items()), ElementsAreArray(left));
    EXPECT_EQ(start->cmbLaunchConfig->ItemIndex(), d.after);
    // The file is already complete here without OK: the later records have moved up and been
    // renumbered, and the mark is on the selected one.
    ExpectSoundFile(left, d.after);
    // The record moved as a whole and kept its own heap size; for 5 of 6 the selected record 4
    // still has 5000, not the 99999 on screen.
    EXPECT_EQ(Records()[std::size_t(d.after)].Text(store::CfgField::Mem), HeapOf(shown));
}

// The last one deleted, two with a next one to move up, and a last one whose deletion leaves the
// pass-through configuration selected.
INSTANTIATE_TEST_SUITE_P(Positions, DeleteConfig,
                         ::testing::Values(Deletion{8, 7, 6}, Deletion{8, 5, 5}, Deletion{8, 6, 6},
                                           Deletion{6, 5, 4}));

TEST_F(ConfigList, DeleteIsDisabledForTheBuiltInConfigurations) {
    Open(8, 0);
    for (int p = 0; p < 6; ++p) {
        SCOPED_TRACE(p);
        user::ChooseEntry(*f->cmbConfig, p);
        EXPECT_EQ(f->btnDelCfg->Enabled(), p >= 5);
        if (p < 5) {
            // Read after the choice, because opening the list saves the configuration shown until
            // then.
            const std::string before = DataFile();
            user::Click(*f->btnDelCfg);
            EXPECT_EQ(DataFile(), before);
            EXPECT_EQ(f->cmbConfig->Count(), 8);
        }
    }
}

// A way to end an entry that holds no name: the key pressed, the text typed and erased before it,
// and the selection at the start, -1 for none.
struct EmptyName {
    const char* name;
    user::Key key;
    std::string typedAndErased;
    int selected;
};

std::ostream& operator<<(std::ostream& out, const EmptyName& e) {
    return out << e.name;
}

class EmptyNameEntry : public ConfigList, public ::testing::WithParamInterface<EmptyName> {};

// Nothing typed: nothing is appended, the configuration selected before is selected again with the
// values shown, and no record but the one New config saved is touched, then or at OK.
TEST_P(EmptyNameEntry, ReturnsToTheConfigurationSelectedBefore) {
    const EmptyName e = GetParam();
    Open(8, e.selected);
    const store::TCfgRecord lastBefore = Records()[7];
    TypeHeap("22222");
    user::Click(*f->btnNewCfg);
    // Taken once New config has saved the selected configuration, so the comparison below covers
    // the ending of the entry alone.
    const std::string saved = DataFile();
    user::Type(*f, e.typedAndErased);
    // One Backspace for each byte typed, which equals one for each character as long as the text
    // is ASCII.
    for (std::size_t i = 0; i < e.typedAndErased.size(); ++i)
        user::Press(*f, user::Key::Backspace);
    user::Press(*f, e.key);

    ExpectEntryEnded();
    EXPECT_TRUE(f->Visible()) << "neither OK nor Cancel was pressed";
    EXPECT_THAT(f->cmbConfig->Items(), ElementsAreArray(kNames));
    EXPECT_EQ(f->cmbConfig->ItemIndex(), e.selected);
    EXPECT_EQ(f->edtMem->Text(), "22222");
    // The selection returns to 2 or to none, and neither can be deleted.
    EXPECT_FALSE(f->btnDelCfg->Enabled());
    EXPECT_EQ(DataFile(), saved);

    user::Click(*f->btnOK);
    const auto records = Records();
    ASSERT_EQ(records.size(), 8u);
    // The options are compared apart from the name, so the check holds even if OK rewrites the
    // fields before them.
    EXPECT_EQ(OptionBytes(records[7]), OptionBytes(lastBefore));
    EXPECT_EQ(records[7].Text(store::CfgField::Name), "Last");
    if (e.selected >= 0)
        EXPECT_EQ(records[std::size_t(e.selected)].Text(store::CfgField::Mem), "22222");
    else
        EXPECT_EQ(DataFile(), saved) << "with nothing selected nothing is saved";
}

INSTANTIATE_TEST_SUITE_P(Keys, EmptyNameEntry,
                         ::testing::Values(EmptyName{"Tab", user::Key::Tab, "", 2},
                                           EmptyName{"Enter", user::Key::Return, "", 2},
                                           EmptyName{"Esc", user::Key::Escape, "", 2},
                                           EmptyName{"TypedAndErased", user::Key::Tab, "Oops", 2},
                                           EmptyName{"NoneSelected", user::Key::Tab, "", -1},
                                           EmptyName{"NoneSelectedEnter", user::Key::Return, "", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Unlike Tab, which would add Never at position 8, Esc drops the typed name. The selection returns
// to 6, so deleting is possible again.
TEST_F(ConfigList, EscAbandonsATypedName) {
    Open(8, 6);
    user::Click(*f->btnNewCfg);
    user::Type(*f, "Never");
    user::Press(*f, user::Key::Escape);
    ExpectEntryEnded();
    EXPECT_THAT(f->cmbConfig->Items(), ElementsAreArray(kNames));
    EXPECT_EQ(f->cmbConfig->ItemIndex(), 6);
    EXPECT_TRUE(f->btnDelCfg->Enabled());
}

// A start state, the name typed and the control expected to have the focus after Enter. That
// control is looked up by its name in the form, so the text must match an existing one.
struct EnterCase {
    const char* name;
    int count;
    int selected;
    bool onQuakeTab;
    std::string typed;
    const char* focus; // the control that takes the focus
};

std::ostream& operator<<(std::ostream& out, const EnterCase& e) {
    return out << e.name;
}

class EnterInNameEntry : public ConfigList, public ::testing::WithParamInterface<EnterCase> {};

// Enter ends the entry; the resolution list takes the focus where it can, else btnDummy. OK, the default
// button, is not pressed.
TEST_P(EnterInNameEntry, EndsTheEntryOnTheResolutionListWhereItCanTakeTheFocus) {
    const EnterCase e = GetParam();
    Open(e.count, e.selected);
    if (e.onQuakeTab)
        user::ClickTab(*f->PageControl1, *f->tsQuake);
    user::Click(*f->btnNewCfg);
    // Enter must add the name to the list but write nothing. Had it pressed OK, the window would
    // be hidden and the file changed.
    const std::string saved = DataFile();
    user::Type(*f, e.typed);
    user::Press(*f, user::Key::Return);

    ExpectEntryEnded();
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(DataFile(), saved);
    const tk::Control& focus = *f->Find(e.focus);
    EXPECT_EQ(f->ActiveControl(), &focus);
    EXPECT_TRUE(user::SeesFocus(focus));
    // A typed name adds one entry and an empty one adds none: Rush makes 9 of 8, the empty case
    // stays at 8.
    EXPECT_EQ(f->cmbConfig->Count(), e.count + (e.typed.empty() ? 0 : 1)) << "one entry at most";
}

// The resolution list can't take the focus while the Quake tab is in front or the options are
// hidden. In the last case four records fill positions 0 to 3, so Fifth lands on 4, the
// pass-through position, and btnDummy takes the focus.
INSTANTIATE_TEST_SUITE_P(Pages, EnterInNameEntry,
                         ::testing::Values(EnterCase{"SetupTab", 8, 2, false, "Rush", "cmbRes"},
                                           EnterCase{"QuakeTab", 8, 2, true, "Rush", "btnDummy"},
                                           EnterCase{"PassThrough", 8, 4, false, "", "btnDummy"},
                                           EnterCase{"EndsOnPassThroughPosition", 4, 3, false, "Fifth",
                                                     "btnDummy"}),
                         [](const auto& info) { return std::string(info.param.name); });

// How many records exist at the start, 0 meaning no data file, and the names added one after
// another.
struct FewRecords {
    const char* name;
    int count;
    std::vector<std::string> added;
};

std::ostream& operator<<(std::ostream& out, const FewRecords& few) {
    return out << few.name;
}

class FewConfigs : public ConfigList, public ::testing::WithParamInterface<FewRecords> {};

TEST_P(FewConfigs, NewConfigurationsFollowTheLastRecordWithoutAGap) {
    const FewRecords few = GetParam();
    // The last configuration is selected; for a count of 0 this gives -1, nothing selected.
    Open(few.count, few.count - 1);
    for (const auto& name : few.added)
        AddConfig(name);
    // Without a file, the first New config has nothing to save, so one added name leaves no file
    // before OK. A second New config saves the first name and so creates it.
    EXPECT_EQ(std::filesystem::exists(DatPath()), few.count > 0 || few.added.size() > 1);
    user::Click(*f->btnOK);
    const auto names = FirstNames(few.count, few.added);
    // The configuration added last is selected and marked: four records and two added names make
    // six, with the mark on position 5.
    ExpectSoundFile(names, int(names.size()) - 1);
    EXPECT_THAT(Trimmed(start->cmbLaunchConfig->Items()), ElementsAreArray(names));
}

INSTANTIATE_TEST_SUITE_P(Files, FewConfigs,
                         ::testing::Values(FewRecords{"NoFile", 0, {"First"}},
                                           FewRecords{"NoFileTwoAdded", 0, {"First", "Second"}},
                                           FewRecords{"TwoRecords", 2, {"Third"}},
                                           FewRecords{"FourRecords", 4, {"Fifth", "Sixth"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The text typed, and the bytes expected in the list and in the record.
struct LongName {
    const char* name;
    QString typed;
    std::string stored;
};

std::ostream& operator<<(std::ostream& out, const LongName& n) {
    return out << n.name;
}

class NameWidth : public ConfigList, public ::testing::WithParamInterface<LongName> {};

// The entry takes no more than the 50 bytes that the record stores, whole characters only, so the name
// shown is the name stored.
TEST_P(NameWidth, TheEntryTakesWhatTheRecordHolds) {
    const LongName n = GetParam();
    Open(8, 2);
    user::Click(*f->btnNewCfg);
    // Typed singly, so the limit decides about one character at a time and a later, shorter one
    // may still fit.
    TypeText(n.typed);
    EXPECT_EQ(f->cmbConfig->Text(), n.stored);
    user::Press(*f, user::Key::Tab);
    EXPECT_EQ(f->cmbConfig->Item(8), n.stored);
    user::Click(*f->btnOK);
    EXPECT_EQ(Records().at(8).Text(store::CfgField::Name), n.stored);
}

// A name picked from the list into the entry is taken as it is stored, even where it shows as more than
// the field's bytes.
TEST_F(ConfigList, AConfigurationPickedIntoTheEntryKeepsItsBytes) {
    // Has to be set before Open, which writes the names to the file. As thirty bytes the name fits
    // the record, though its typed form would exceed the 50 bytes.
    names[7] = std::string(30, '\xE9'); // Windows-1252: sixty bytes once shown and typed as UTF-8
    Open(8, 2);
    user::Click(*f->btnNewCfg);
    user::Press(*f, user::Key::F4);
    user::PickEntry(*f->cmbConfig, 7);
    user::Press(*f, user::Key::Tab);
    // The item has the thirty stored bytes, neither cut to the field's limit nor turned into
    // UTF-8.
    EXPECT_EQ(f->cmbConfig->Item(8), names[7]);
    user::Click(*f->btnOK);
    EXPECT_EQ(Records()[8].Text(store::CfgField::Name), names[7]);
}

// Sixty letters are cut to 50. After 49 letters a two-byte character would make 51 and is left
// out, yet the b after it fits. After 48, the three-byte euro sign would also make 51, while the
// two-byte character behind it fills the 50 exactly.
INSTANTIATE_TEST_SUITE_P(Names, NameWidth,
                         ::testing::Values(LongName{"Ascii", QString(60, u'a'), std::string(50, 'a')},
                                           LongName{"TwoByteCharacters", QString(30, u'\u00E9'),
                                                    [] {
                                                        std::string s;
                                                        // Twenty-five characters of two bytes make exactly
                                                        // 50; the other five typed are refused.
                                                        for (int i = 0; i < 25; ++i)
                                                            s += "\xC3\xA9";
                                                        return s;
                                                    }()},
                                           LongName{"AWholeCharacterOrNone", QString(49, u'a') + u"\u00E9b"_s,
                                                    std::string(49, 'a') + "b"},
                                           LongName{"ThreeBytesDoNotFitTwoDo",
                                                    QString(48, u'a') + u"\u20AC\u00E9"_s,
                                                    std::string(48, 'a') + "\xC3\xA9"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
