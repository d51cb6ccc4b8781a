// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/CfgRecord.h"
#include "store/DatFile.h"
#include "store/TextFile.h"
#include "support/Program.h"
#include "support/StoredTexts.h"
#include "support/UserInput.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Edit.h"
#include "toolkit/Form.h"
#include "toolkit/qt/Text.h"
#include "toolkit/qt/Widgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Types text key by key, as a keyboard with these characters would.
void Type(QWidget* widget, const QString& text) {
    // Each character travels as the text of its event, with Key_unknown as the key, so ü, ² or €
    // needs no key code of its own.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

// A small window with an edit and a list, to drive the controls one by one.
class Controls : public ::testing::Test {
protected:
    // The window is shown and waited for here because the tests send mouse and key events to its
    // controls. An ASSERT cannot stand in a constructor, so a window that never becomes active is
    // reported by EXPECT and the test still runs.
    Controls() : form("testForm", tk::BorderStyle::Single) {
        edit = &form.Create<tk::Edit>("edtText", form.Client());
        list = &form.Create<tk::ComboBox>("cmbList", form.Client());
        edit->SetBounds(0, 0, 120, 20);
        list->SetBounds(0, 30, 120, 20);
        form.Show();
        EXPECT_TRUE(user::WaitActive(form));
    }

    // Declared before form, so it is there before the window is made and goes only after the
    // window is gone.
    ScriptedDialogs dialogs;
    tk::Form form;
    tk::Edit* edit;
    tk::ComboBox* list;
};

// Not UTF-8, so shown as Windows-1252: each of the 256 bytes as a character of its own.
TEST_F(Controls, EveryByteShowsAsACharacterOfItsOwnAndComesBack) {
    // The counter is an int, since a char could never reach 256. Byte 0 is among the bytes, so the
    // text must be carried with its length and not as a C string.
    std::string every;
    for (int byte = 0; byte < 256; ++byte)
        every += char(byte);
    edit->SetText(every);
    const QString shown = QString::fromStdString(user::ShownTextOf(*edit));
    // The size is asserted because the subscripts below rely on it. The set of the characters must
    // then count 256 too, which fails as soon as two bytes share a substitute character.
    ASSERT_EQ(shown.size(), 256);
    EXPECT_EQ(QSet<QChar>(shown.begin(), shown.end()).size(), 256);
    EXPECT_EQ(shown[0x41], u'A');
    // 0x80 is the euro sign in Windows-1252, while 0x81 is unassigned there and shows as the
    // control character of the same number, U+0081.
    EXPECT_EQ(shown[0x80], u'€');
    EXPECT_EQ(shown[0x81], QChar(0x81));
    EXPECT_EQ(shown[0x9F], u'Ÿ');
    EXPECT_EQ(shown[0xE9], u'é');
    EXPECT_EQ(shown[0xFF], u'ÿ');
    EXPECT_EQ(edit->Text(), every);

    // Entry 0 is then replaced by the upper 128 bytes alone, which must leave the text and the
    // bytes of entry 1 as they were.
    list->SetItems({"first", every});
    list->SetItem(0, every.substr(128));
    EXPECT_EQ(QString::fromStdString(user::ShownEntryOf(*list, 1)), shown);
    EXPECT_EQ(list->Item(0), every.substr(128));
    EXPECT_EQ(list->Item(1), every);
    list->SetText(every);
    EXPECT_EQ(list->ItemIndex(), 1) << "found by its bytes";
    EXPECT_EQ(list->Text(), every);
    list->SetEditable(true);
    EXPECT_EQ(list->Text(), every) << "the editor shows the entry, with its bytes";
    // This text is no entry of the list. An editable list has to take it all the same and give
    // back its 255 bytes.
    list->SetText(every.substr(1));
    EXPECT_EQ(list->Text(), every.substr(1));
}

// The same shown text from other bytes stays those other bytes: a list knows which entry is chosen.
TEST_F(Controls, EqualLookingTextsKeepTheirOwnBytes) {
    // E9 alone is no complete UTF-8 sequence, so the first text is read as Windows-1252. C3 A9 is
    // é in UTF-8, so both texts show as Café, although one has four bytes and the other five.
    const std::string windows = "Caf\xE9";
    const std::string utf8 = "Caf\xC3\xA9";
    list->SetItems({windows, utf8});
    ASSERT_EQ(user::ShownEntryOf(*list, 0), user::ShownEntryOf(*list, 1));
    list->SetEditable(true);
    list->SetItemIndex(1);
    EXPECT_EQ(list->Text(), utf8);
    // Entry 1 is selected and already shows this text, so a lookup by what is shown could give the
    // wrong bytes.
    list->SetText(windows);
    EXPECT_EQ(list->Text(), windows);
    list->SetItemIndex(1);
    EXPECT_EQ(list->Text(), utf8) << "the selection replaces the edited text";
    // The second call changes nothing that can be seen, so the new bytes must be taken over even
    // where the widget has no change to report.
    edit->SetText(windows);
    edit->SetText(utf8);
    EXPECT_EQ(edit->Text(), utf8);
}

// The bytes of a text set by the program hold as long as the editor shows what it showed then. The
// typed x turns the whole text into UTF-8, E9 becoming C3 A9, and taking the x away brings E9
// back.
TEST_F(Controls, TypedTextIsStoredAsUtf8AndALeftAloneTextKeepsItsBytes) {
    edit->SetText("Caf\xE9");
    QTest::mouseClick(tk::QtLineEdit(*edit), Qt::LeftButton);
    QTest::keyClick(tk::QtLineEdit(*edit), Qt::Key_End);
    QTest::keyClicks(tk::QtLineEdit(*edit), "x");
    EXPECT_EQ(edit->Text(), "Caf\xC3\xA9x") << "an edited text is the user's, in UTF-8";
    QTest::keyClick(tk::QtLineEdit(*edit), Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), "Caf\xE9") << "typed back to what it showed, it is the text it was";

    list->SetItems({"Caf\xE9"});
    list->SetItemIndex(0);
    // A QComboBox has a line edit only while it is editable, so this comes before lineEdit().
    list->SetEditable(true);
    QLineEdit* editor = tk::QtCombo(*list)->lineEdit();
    QTest::mouseClick(editor, Qt::LeftButton);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    Type(editor, u"Grüß dich"_s);
    EXPECT_EQ(list->Text(), "Gr\xC3\xBC\xC3\x9F dich");
    EXPECT_EQ(list->Item(0), "Caf\xE9") << "typing changes no entry";
}

// The user's typing in the shown settings window reaches the stores as UTF-8; the rest stays as it was.
TEST(TypedText, IsStoredAsUtf8) {
    Program program;
    // Both files must be in place before Start, which reads them.
    WriteBytes(program.dir.File("Tarvo.dat"), DataFileWith("Caf\xE9"));
    WriteBytes(program.dir.File("Tarvo.ini"), CatalogueWith("C:\\Spiele\\Qu\xE4ke\\"));
    program.Start();
    TformMain& f = *program.formMain;
    f.Show();
    ASSERT_TRUE(user::WaitActive(f));

    f.cmbConfig->SetEditable(true); // as a name entry makes it
    QLineEdit* name = tk::QtCombo(*f.cmbConfig)->lineEdit();
    QTest::mouseClick(name, Qt::LeftButton);
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    Type(name, u"Voodoo² für Jürgen €"_s);
    f.SaveDat();
    // The record is read back from the file, not from the controls. One save holds both encodings:
    // the typed name in UTF-8 and the untouched Mem text with its single byte E9.
    const store::TCfgRecord record(*store::ReadRecord(program.shared.DatPath, 0));
    EXPECT_EQ(record.Text(store::CfgField::Name), "Voodoo\xC2\xB2 f\xC3\xBCr J\xC3\xBCrgen \xE2\x82\xAC");
    EXPECT_EQ(record.Text(store::CfgField::Mem), "Caf\xE9");

    QLineEdit* directory = tk::QtLineEdit(*f.edtWdir);
    QTest::mouseClick(directory, Qt::LeftButton);
    // End puts the cursor behind the stored text, so the typed part is appended. The old part is
    // written anew with it, E4 becoming C3 A4, because a text is stored in one encoding as a
    // whole.
    QTest::keyClick(directory, Qt::Key_End);
    QTest::keyClicks(directory, "Neu\\");
    f.SaveFileInfo();
    const auto lines = *store::ReadTextFile(program.dir.File("Tarvo.ini"));
    EXPECT_EQ(lines[3], "C:\\Spiele\\Qu\xE4ke\\") << "the game's name, not edited";
    EXPECT_EQ(lines[4], "C:\\Spiele\\Qu\xC3\xA4ke\\Neu\\") << "the edited directory, in UTF-8";
    EXPECT_EQ(lines[6], "C:\\Spiele\\Qu\xE4ke\\");
    EXPECT_EQ(lines[13], "C:\\Spiele\\Qu\xE4ke\\");
}

// Qt cuts an edit at 32767 characters unless told otherwise.
TEST(LongText, A40000CharacterCommandAndNameAreKeptWhole) {
    Program program;
    std::string command = "glquake.exe";
    // Each piece carries the length reached so far, " +set v11" and then " +set v20", so a piece
    // lost or moved anywhere in the command would show.
    while (command.size() < 40000)
        command += " +set v" + std::to_string(command.size());
    const std::string name(40000, 'n');
    const std::string ini =
        store::JoinLines({"0", "0", "0", name, "C:\\QUAKE\\", "Normal Game", command, "99", "Qspy.exe"});
    WriteBytes(program.dir.File("Tarvo.ini"), ini);
    program.Start();
    TformMain& f = *program.formMain;
    EXPECT_EQ(f.edtCmd->Text(), command);
    EXPECT_EQ(program.shared.ModCmds.at(0), command);
    f.cmbGame->SetEditable(true); // as a name entry makes it
    EXPECT_EQ(f.cmbGame->Text(), name);
    f.SaveFileInfo();
    EXPECT_EQ(ReadBytes(program.dir.File("Tarvo.ini")), ini);

    // Up to here the long texts were only loaded and saved. Now the editors must also accept
    // typing beyond Qt's default limit.
    f.Show();
    ASSERT_TRUE(user::WaitActive(f));
    QTest::mouseClick(tk::QtLineEdit(*f.edtCmd), Qt::LeftButton);
    QTest::keyClick(tk::QtLineEdit(*f.edtCmd), Qt::Key_End);
    QTest::keyClicks(tk::QtLineEdit(*f.edtCmd), " +map e1m1");
    QTest::keyClicks(tk::QtCombo(*f.cmbGame)->lineEdit(), "!");
    f.SaveFileInfo();
    const auto lines = *store::ReadTextFile(program.dir.File("Tarvo.ini"));
    EXPECT_EQ(lines[6], command + " +map e1m1");
    // Only the length is compared, since the place of the typed character depends on where the
    // cursor stood.
    EXPECT_EQ(lines[3].size(), name.size() + 1);
}

struct Cut {
    const char* name;
    std::string typed;
    std::string stored;
};

// GoogleTest prints a parameter with this operator, so a failure shows the case by its name.
std::ostream& operator<<(std::ostream& out, const Cut& cut) {
    return out << cut.name;
}

class TextFieldWidth : public ::testing::TestWithParam<Cut> {};

// A heap size is stored as its first 10 bytes; only a UTF-8 text gives way to a whole character.
TEST_P(TextFieldWidth, SaveCutsTheTextToTheField) {
    Program program;
    program.Start();
    TformMain& f = *program.formMain;
    // The file is not prepared here, so the test makes one configuration and selects it. SaveDat
    // then writes the record that is read back as number 0.
    f.cmbConfig->SetItems({"cut"});
    f.cmbConfig->SetItemIndex(0);
    f.edtMem->SetText(GetParam().typed);
    f.SaveDat();
    EXPECT_EQ(store::ReadRecord(program.shared.DatPath, 0)->Text(store::CfgField::Mem), GetParam().stored);
}

// The first text has 5 digits and 7 single bytes, of which 5 fit. In the second, B5 E9 makes the
// whole text no UTF-8, so it is cut at 10 bytes flat. The third is UTF-8 with 11 bytes: byte 10
// would be the first half of an é, so 9 are kept.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextFieldWidth,
    ::testing::Values(Cut{"Windows1252", "16384\xB5\xB5\xB5\xB5\xB5\xB5\xB5", "16384\xB5\xB5\xB5\xB5\xB5"},
                      Cut{"Windows1252WithAUtf8Pair", "12345678\xC3\xA9\xB5\xE9", "12345678\xC3\xA9"},
                      Cut{"Utf8", "16384\xC3\xA9\xC3\xA9\xC3\xA9", "16384\xC3\xA9\xC3\xA9"},
                      Cut{"Plain", "123456789012", "1234567890"}),
    [](const auto& info) { return std::string(info.param.name); });

// The program's messages part their lines with a bare \r, which MessageText turns into the \n that
// Qt breaks lines at.
TEST(ToolkitMessages, CarriageReturnIsALineBreak) {
    EXPECT_EQ(tk::MessageText("Game not found!\rClick on tools."),
              QString("Game not found!\nClick on tools."));
}

} // namespace
