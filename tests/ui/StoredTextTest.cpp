// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the stored files come back byte for byte through the windows: each is shown as it reads,
// in the encoding the system gives the stored bytes, and written back as the very bytes it was read from.
#include "support/OpenSettings.h"
#include "support/StoredTexts.h"
#include "support/UserInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

struct Encoding {
    const char* name;
    std::string bytes;
    std::string shown; // as a person reads it (in UTF-8), where UTF-8 is the encoding of stored texts
    std::string
        shownInAnsi; // the same on Windows, where stored texts are in the ANSI code page, Windows-1252
};

std::ostream& operator<<(std::ostream& out, const Encoding& encoding) {
    return out << encoding.name;
}

// The 48 bytes from first on, which Windows-1252 shows as the characters of the same numbers.
Encoding HighBytes(const char* name, int first) {
    Encoding text{name, "", "", ""};
    for (int byte = first; byte < first + 48; ++byte) {
        text.bytes += char(byte);
        text.shown += {char(0xC0 | (byte >> 6)), char(0x80 | (byte & 0x3F))};
    }
    text.shownInAnsi = text.shown;
    return text;
}

std::string ShownHere(const Encoding& text) {
#ifdef _WIN32
    return text.shownInAnsi;
#else
    return text.shown;
#endif
}

// The data file and the catalogue with the text, and the program started on them.
class StoredText : public ::testing::TestWithParam<Encoding> {
protected:
    StoredText() : dat(DataFileWith(GetParam().bytes)), ini(CatalogueWith(GetParam().bytes)) {
        WriteBytes(program.dir.File("Tarvo.dat"), dat);
        WriteBytes(program.dir.File("Tarvo.ini"), ini);
        program.Start();
        f = program.formMain;
        s = program.dlgStart.get();
    }

    Program program;
    const std::string dat;
    const std::string ini;
    TformMain* f;
    TdlgStart* s;
};

// Nothing edited: every text is shown as it reads and every save writes the very bytes it read.
TEST_P(StoredText, IsShownAsItReadsAndSavedUnchanged) {
    const Encoding& text = GetParam();
    for (const tk::ComboBox* list :
         {f->cmbConfig, s->cmbLaunchConfig, f->cmbGame, s->cmbLaunchGame, f->cmbMod, s->cmbLaunchMod})
        EXPECT_EQ(user::ShownEntryOf(*list, 0), ShownHere(text)) << list->Name();
    for (const tk::Edit* edit : {f->edtWdir, f->edtCmd, f->edtQSpyapp})
        EXPECT_EQ(user::ShownTextOf(*edit), ShownHere(text)) << edit->Name();
    EXPECT_EQ(program.shared.GameDir, text.bytes);
    EXPECT_EQ(program.shared.LaunchLine, text.bytes + text.bytes);

    f->SaveDat();
    f->SaveFileInfo();
    s->SetActive();
    EXPECT_EQ(ReadBytes(program.dir.File("Tarvo.dat")), dat);
    EXPECT_EQ(ReadBytes(program.dir.File("Tarvo.ini")), ini);
    EXPECT_TRUE(program.dialogs.shown.empty());
}

// The settings window opened with the tools button and left with OK writes what it read.
TEST_P(StoredText, ComesBackUnchangedThroughTheSettingsWindowsOk) {
    ASSERT_TRUE(OpenSettings(program));
    user::Click(*f->btnOK);
    EXPECT_FALSE(f->Visible());
    EXPECT_EQ(ReadBytes(program.dir.File("Tarvo.dat")), dat);
    EXPECT_EQ(ReadBytes(program.dir.File("Tarvo.ini")), ini);
    EXPECT_TRUE(program.dialogs.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, StoredText,
    ::testing::Values(
        Encoding{"Windows1252Name", "Caf\xE9", "Caf\u00E9", "Caf\u00E9"},
        Encoding{"Windows1252Directory", "C:\\Spiele\\Qu\xE4ke\\", "C:\\Spiele\\Qu\u00E4ke\\",
                 "C:\\Spiele\\Qu\u00E4ke\\"},
        Encoding{"Windows1252Punctuation", "\x80 \x84\x85\x93Q\x94 \x99\x9F",
                 "\u20AC \u201E\u2026\u201CQ\u201D \u2122\u0178",
                 "\u20AC \u201E\u2026\u201CQ\u201D \u2122\u0178"},
        Encoding{"UnassignedIn1252", "x\x81\x8D\x8F\x90\x9D", "x\u0081\u008D\u008F\u0090\u009D",
                 "x\u0081\u008D\u008F\u0090\u009D"},
        Encoding{"Utf8", "Caf\xC3\xA9 \xE2\x82\xAC", "Caf\u00E9 \u20AC",
                 "Caf\u00C3\u00A9 \u00E2\u201A\u00AC"},
        Encoding{"EncodedSurrogateIsNoUtf8", "\xED\xA0\x80", "\u00ED\u00A0\u20AC", "\u00ED\u00A0\u20AC"},
        Encoding{"ByteOrderMark", "\xEF\xBB\xBFQuake", "\uFEFFQuake", "\u00EF\u00BB\u00BFQuake"},
        Encoding{"Plain", "glquake.exe -game ctf", "glquake.exe -game ctf", "glquake.exe -game ctf"},
        HighBytes("HighBytesA0ToCF", 0xA0), HighBytes("HighBytesD0ToFF", 0xD0)),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
