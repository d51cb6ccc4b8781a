// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/IoError.h"
#include "platform/LeftTemporaryNames.h"
#include "platform/ReplacementFile.h"
#include "store/TextFile.h"
#include "support/FolderModesHoldForRoot.h"
#include "support/KilledWrite.h"
#include "support/Program.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using Lines = std::vector<std::string>;

namespace {

// The first line of the block that SaveCfg removes from an autoexec.cfg; the block ends with the
// line echo "Done!".
const std::string kMarker = "echo \"Tarvo setting GL variables...\"";
// What the fixture's controls put on a command line: the resolution at index 2 and the heap size
// 16384. Tests that compare whole lines depend on those settings.
const std::string kOptions = " -width 640 -height 480 -heapsize 16384";
// The batch file passes on up to nine arguments of its own, and the name of the script follows
// directly, hence the blank at the end.
const std::string kCall = " %1 %2 %3 %4 %5 %6 %7 %8 %9 +exec ";

// Six games in folders of their own: Quake with a lower-case id1 and an old block in its autoexec.cfg,
// QuakeWorld with Id1, Hexen II with only data1 in a folder with a blank, one with both, one without a
// directory, one whose directory is missing. No game's program is there.
class Walk : public ::testing::Test {
protected:
    Walk() {
        namespace fs = std::filesystem;
        const std::string root = program.dir.Dir();
        quake = root + "quake/", qw = root + "qw/", hexen = root + "hexen 2/", both = root + "both/";
        for (const std::string& folder :
             {quake + "id1", qw + "Id1", hexen + "data1", both + "Id1", both + "data1"})
            fs::create_directories(folder);
        // The three lines from the marker to "Done!" stand between two others, so a cut that takes
        // too much or too little shows on either side.
        store::WriteTextFile(quake + "id1/autoexec.cfg",
                             {"bind w +forward", kMarker, "gl_ztrick 0", "echo \"Done!\"", "name Ranger"});
        store::WriteTextFile(program.dir.File("Tarvo.ini"), {"0",
                                                             "1",
                                                             "0",
                                                             "Quake",
                                                             quake,
                                                             "Normal Game",
                                                             "glquake",
                                                             "Catch The Flag",
                                                             "glquake -game ctf",
                                                             "1",
                                                             "QuakeWorld",
                                                             qw,
                                                             "Normal Game",
                                                             "glqwcl",
                                                             "2",
                                                             "Hexen II",
                                                             hexen,
                                                             "Normal Game",
                                                             "glh2",
                                                             "3",
                                                             "Both",
                                                             both,
                                                             "Normal Game",
                                                             "glh2",
                                                             "4",
                                                             "Empty",
                                                             "",
                                                             "Normal Game",
                                                             "x",
                                                             "5",
                                                             "Missing",
                                                             root + "missing/",
                                                             "Normal Game",
                                                             "y",
                                                             "99",
                                                             "Qspy.exe"});
        // The files are written before Start, which loads them, and the controls are set
        // afterwards. With sound, CD audio and joystick checked, the command lines hold just the
        // options in kOptions.
        program.Start();
        f = program.formMain;
        f->cmbRes->SetItemIndex(2);
        f->edtMem->SetText("16384");
        f->rbtnrHUD->SetChecked(true);
        for (tk::CheckBox* on : {f->chbSound, f->chbCDaudio, f->chbJoy})
            on->SetChecked(true);
    }

    // A file that cannot be read comes back as the single line "<missing>", so front, back and the
    // matchers have something to look at and the failure says what happened.
    Lines Read(const std::string& path) { return store::ReadTextFile(path).value_or(Lines{"<missing>"}); }

    ScriptedDialogs::Shown Unwritable(const std::string& kind, const std::string& game) {
        return {"error", "Error",
                "Unable to write " + kind + " file for\r" + game + "\rCheck your working directory."};
    }

    Program program;
    TformMain* f;
    std::string quake, qw, hexen, both;
};

// The two halves of the walk are run one after the other, and neither reports an unwritten file.
// The game with a missing directory shows up only in the dialogs.
TEST_F(Walk, EveryGameGetsItsScriptAndBatchFile) {
    EXPECT_THAT(f->SaveCfg(), IsEmpty());
    EXPECT_THAT(f->SaveBat(), IsEmpty());

    EXPECT_THAT(Read(quake + "id1/autoexec.cfg"), ElementsAre("bind w +forward", "name Ranger"));
    // Where file names are case-sensitive, this makes sure that the existing file was rewritten
    // under its own name and no second one put beside it.
    EXPECT_FALSE(std::filesystem::exists(quake + "id1/Autoexec.cfg"));
    const Lines quakeScript = Read(quake + "id1/Tarvo.cfg");
    EXPECT_EQ(quakeScript.front(), "echo \"Tarvo setting variables...\"");
    // The HUD setting is checked for the whole walk, but its line belongs only in the script for
    // QuakeWorld, which is also named differently.
    EXPECT_THAT(quakeScript, Not(Contains("cl_hudswap 0")));
    EXPECT_THAT(Read(qw + "Id1/Tarvow.cfg"), Contains("cl_hudswap 0"));
    // data1 is used where it is the only one; with both folders there, Id1 wins and data1 gets no
    // script.
    EXPECT_TRUE(std::filesystem::exists(hexen + "data1/Tarvo.cfg"));
    EXPECT_TRUE(std::filesystem::exists(both + "Id1/Tarvo.cfg"));
    EXPECT_FALSE(std::filesystem::exists(both + "data1/Tarvo.cfg"));

    // No program is there, so each line starts with the game's folder and the name from its
    // command, without quotes even for the folder with a blank.
    EXPECT_EQ(Read(quake + "Tarvo.bat").back(), quake + "glquake" + kOptions + kCall + "Tarvo.cfg");
    EXPECT_EQ(Read(qw + "Tarvow.bat").back(), qw + "glqwcl" + kOptions + kCall + "Tarvow.cfg");
    EXPECT_EQ(Read(hexen + "Tarvo.bat").back(), hexen + "glh2" + kOptions + kCall + "Tarvo.cfg");
    EXPECT_EQ(Read(both + "Tarvo.bat").back(), both + "glh2" + kOptions + kCall + "Tarvo.cfg");
    EXPECT_THAT(Read(qw + "Tarvow.bat"), Contains("SET SST_GRXCLK=50"));

    const std::string tail = "Missing\rCheck your working directory.";
    EXPECT_THAT(
        program.dialogs.shown,
        ElementsAre(ScriptedDialogs::Shown{"error", "Error", "Unable to write .cfg file for\r" + tail},
                    ScriptedDialogs::Shown{"error", "Error", "Unable to write .bat file for\r" + tail}));

    // The walk visits every game, yet the selected game and mod, the command shown and the line to
    // launch must be Quake's as before.
    EXPECT_EQ(f->cmbGame->ItemIndex(), 0);
    EXPECT_EQ(f->cmbMod->ItemIndex(), 1);
    EXPECT_EQ(f->edtCmd->Text(), "glquake -game ctf");
    EXPECT_EQ(program.shared.LaunchLine, quake + "glquake -game ctf");
}

TEST_F(Walk, AFileThatCannotBeWrittenStopsOnlyItsGame) {
    // A folder takes the place of the script, and the entry inside keeps it from being replaced
    // like an empty folder.
    std::filesystem::create_directories(qw + "Id1/Tarvow.cfg/inside");
    const std::vector<output::UnwrittenFile> unwritten = f->SaveCfgAndBat();
    ASSERT_EQ(unwritten.size(), 1u);
    EXPECT_EQ(unwritten[0].game.name, "QuakeWorld");
    EXPECT_EQ(unwritten[0].error,
              "Writing " + qw + "Id1/Tarvow.cfg failed: it is a folder, not a regular file");
    EXPECT_TRUE(std::filesystem::exists(quake + "id1/Tarvo.cfg"));
    EXPECT_TRUE(std::filesystem::exists(hexen + "data1/Tarvo.cfg")) << "the later games are written";
    EXPECT_TRUE(std::filesystem::exists(qw + "Tarvow.bat")) << "and so is the batch file of the same game";
    EXPECT_EQ(f->cmbGame->ItemIndex(), 0) << "the selection stays as it was";
}

// The marker counts only as a whole line, and the blank makes this another line. The file mixes \n
// and \r\n, so a rewrite that merely evened out the line ends would be noticed too.
TEST_F(Walk, AMarkerWithATrailingBlankLeavesTheAutoexecUntouched) {
    const std::string autoexec = quake + "id1/autoexec.cfg";
    WriteBytes(autoexec, "a\n" + kMarker + " \r\nb\r\n");
    const std::string before = ReadBytes(autoexec);
    EXPECT_THAT(f->SaveCfg(), IsEmpty());
    EXPECT_EQ(ReadBytes(autoexec), before);
}

TEST_F(Walk, TheAutoexecKeepsItsOwnLineEnds) {
    const std::string autoexec = quake + "id1/autoexec.cfg";
    // One case each for \n, a bare \r, and \r\n after a byte order mark. In the last, the mark
    // precedes the marker on the first line: the marker must still be found, the mark must stay,
    // and the final line must not gain a line end.
    const std::pair<std::string, std::string> cases[] = {
        {"bind w +forward\n" + kMarker + "\ngl_ztrick 0\necho \"Done!\"\nname Ranger\n",
         "bind w +forward\nname Ranger\n"},
        {"a\r" + kMarker + "\recho \"Done!\"\rb", "a\rb"},
        {"\xEF\xBB\xBF" + kMarker + "\r\necho \"Done!\"\r\nname Ranger", "\xEF\xBB\xBFname Ranger"},
    };
    for (const auto& [before, after] : cases) {
        WriteBytes(autoexec, before);
        EXPECT_THAT(f->SaveCfg(), IsEmpty());
        EXPECT_EQ(ReadBytes(autoexec), after);
    }
}

// A game folder without its id1 is told to the user in a dialog and does not count as an unwritten
// file, so SaveCfg returns an empty list in each case.
TEST_F(Walk, GamesZeroAndOneWithoutId1GetTheMessageAndTheWalkGoesOn) {
    const struct {
        const char* what;
        std::string folder;
        bool fileInstead;
        const char* game;
        const char* script;
    } cases[] = {
        {"Quake without id1", quake + "id1", false, "Quake", "Tarvo.cfg"},
        {"QuakeWorld without Id1", qw + "Id1", false, "QuakeWorld", "Tarvow.cfg"},
        {"QuakeWorld with a file named Id1", qw + "Id1", true, "QuakeWorld", "Tarvow.cfg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(c.folder);
        if (c.fileInstead)
            WriteBytes(c.folder, "");
        // The dialogs of Start and of the case before would otherwise be counted with those of
        // this walk.
        program.dialogs.shown.clear();
        EXPECT_THAT(f->SaveCfg(), IsEmpty());
        EXPECT_THAT(program.dialogs.shown,
                    ElementsAre(Unwritable(".cfg", c.game), Unwritable(".cfg", "Missing")));
        EXPECT_TRUE(std::filesystem::exists(hexen + "data1/Tarvo.cfg")) << "the walk went on";
        EXPECT_FALSE(std::filesystem::exists(c.folder + "/" + c.script));
        // The folder is put back empty for the next case. The script of Hexen II is removed, since
        // one left from this round would make the next check that the walk went on pass by itself.
        std::filesystem::remove_all(c.folder);
        std::filesystem::create_directories(c.folder);
        std::filesystem::remove_all(hexen + "data1/Tarvo.cfg");
    }
}

TEST_F(Walk, ACrInARateStaysOnItsLine) {
    f->edtRate->SetText("25\r00");
    // If the edit dropped the \r on its own, the checks below would hold without testing the
    // script.
    ASSERT_EQ(f->edtRate->Text(), "25\r00");
    EXPECT_THAT(f->SaveCfg(), IsEmpty());
    const std::string script = ReadBytes(qw + "Id1/Tarvow.cfg");
    // A \r left in the text could end the line early and make 00 a command of its own, so it is
    // written as a blank.
    EXPECT_THAT(script, HasSubstr("\r\nrate 25 00\r\n"));
    // With every line ended by \r\n the counts are equal; a single stray \r would make them
    // differ.
    EXPECT_EQ(std::count(script.begin(), script.end(), '\r'), std::count(script.begin(), script.end(), '\n'));
}

// To cmd a bare & starts another command and a bare > redirects output. The caret before each
// makes it plain text, so 1&calc is written as 1^&calc and 16384>x as 16384^>x.
TEST_F(Walk, TheBatchFileGivesCmdTheTypedTextsAsTyped) {
    f->chbGamma->SetChecked(true);
    f->edtGamma->SetText("1&calc");
    f->edtMem->SetText("16384>x");
    EXPECT_THAT(f->SaveBat(), IsEmpty());
    const Lines batch = Read(qw + "Tarvow.bat");
    EXPECT_THAT(batch, Contains("SET SST_GAMMA=1^&calc"));
    EXPECT_EQ(batch.back(), qw + "glqwcl -width 640 -height 480 -heapsize 16384^>x" + kCall + "Tarvow.cfg");
}

TEST_F(Walk, AProgramInAFolderWithABlankIsQuotedInItsBatchFile) {
    // The stub must exist and be executable to be found as a program. The path is quoted here,
    // whereas in the other tests, without a stub, it stands bare.
    WriteBytes(hexen + "glh2", "#!/bin/sh\n");
    std::filesystem::permissions(hexen + "glh2", std::filesystem::perms::owner_all);
    EXPECT_THAT(f->SaveBat(), IsEmpty());
    // Hexen II and Both start the same command; only the path of the program differs.
    std::string expected = ReadBytes(both + "Tarvo.bat");
    // This position hides the fixture's program within the test. The last occurrence is the one on
    // the command line, and the blank in the search text keeps a longer name from matching.
    const std::size_t program = expected.rfind(both + "glh2 ");
    ASSERT_NE(program, std::string::npos);
    // The 4 is the length of glh2. Folder and name are replaced by the quoted path, and the blank
    // before the options stays.
    expected.replace(program, both.size() + 4, "\"" + hexen + "glh2\"");
    EXPECT_EQ(ReadBytes(hexen + "Tarvo.bat"), expected);
    EXPECT_EQ(Read(quake + "Tarvo.bat").back(), quake + "glquake" + kOptions + kCall + "Tarvo.cfg");
}

// A launch killed while it rewrote a game's script leaves the new file it began; the next walk that writes
// the script removes it, and only it.
TEST_F(Walk, TheNextWalkRemovesWhatAKilledWriteLeftInAGameFolder) {
    const std::string id1 = quake + "id1/";
    // One minute beyond the age limit, so files made older by this much count as left behind.
    const std::chrono::seconds stale = platform::kStaleTemporaryAge + std::chrono::minutes(1);
    // This name fits the script but the file is new, so it may belong to a write still going on
    // and has to stay.
    WriteBytes(id1 + platform::TemporaryNameFor("Tarvo.cfg"), "being written");
    // These are old enough, but named for another target or not in the form of a temporary name,
    // so they have to stay as well.
    for (const std::string& name : {platform::TemporaryNameFor("Tarvow.cfg"), std::string("Tarvo.bat.tmp"),
                                    std::string("Tarvo.cfg.tmp")}) {
        WriteBytes(id1 + name, "someone's");
        MakeOlder(id1 + name, stale);
    }
    // Only root can give a file to another user, so the case of a leftover with a foreign owner is
    // tested only then.
    if (geteuid() == 0) {
        const std::string anothers = id1 + platform::TemporaryNameFor("Tarvo.cfg");
        WriteBytes(anothers, "another user's");
        MakeOlder(anothers, stale);
        ASSERT_EQ(chown(anothers.c_str(), 4321, 4321), 0);
    }
    // The listing is taken before the killed write, so it holds each file that must survive but
    // not the one to be removed. The script is added because the walk creates it, and sorting
    // makes the order comparable.
    auto expected = EntriesOf(id1);
    expected.push_back("Tarvo.cfg");
    std::sort(expected.begin(), expected.end());
    const std::string killed = RewriteKilledAfter(id1 + "Tarvo.cfg", "echo \"Tarvo setting", 10);
    ASSERT_FALSE(killed.empty());
    // Now the leftover fits in name, age and owner, which none of the files above do together.
    MakeOlder(id1 + killed, stale);

    EXPECT_THAT(f->SaveCfg(), IsEmpty());

    EXPECT_EQ(EntriesOf(id1), expected);
    EXPECT_EQ(Read(id1 + "Tarvo.cfg").front(), "echo \"Tarvo setting variables...\"");
}

TEST_F(Walk, AGameFolderThatCannotBeListedIsAnError) {
    namespace fs = std::filesystem;
    const FolderModesHoldForRoot modesHold;
    // A trial folder shows whether the modes have any effect for this process; where it can list
    // the folder regardless, the cases below could not fail as intended and are skipped.
    const std::string probe = program.dir.File("probe");
    fs::create_directory(probe);
    fs::permissions(probe, fs::perms::owner_exec);
    if (CanList(probe))
        GTEST_SKIP() << "this process lists a folder that only allows entering";
    // The game folder hides the case of id1; id1 hides the case of autoexec.cfg.
    fs::rename(quake + "id1/autoexec.cfg", quake + "id1/AUTOEXEC.CFG");
    const std::string autoexec = ReadBytes(quake + "id1/AUTOEXEC.CFG");
    // Both modes allow entering but not listing. The second also allows writing, so there a script
    // could be created, and its absence shows that the walk itself held back.
    const std::pair<std::string, fs::perms> cases[] = {
        {quake, fs::perms::owner_exec},
        {quake + "id1/", fs::perms::owner_exec | fs::perms::owner_write},
    };
    for (const auto& [folder, mode] : cases) {
        fs::permissions(folder, mode);
        const std::vector<output::UnwrittenFile> unwritten = f->SaveCfg();
        ASSERT_EQ(unwritten.size(), 1u) << folder;
        EXPECT_THAT(unwritten[0].error, HasSubstr(folder + " ")) << "the error names the folder";
        EXPECT_TRUE(std::filesystem::exists(hexen + "data1/Tarvo.cfg")) << "the walk went on";
        // Listing is allowed again so that the next case meets only its own obstacle.
        fs::permissions(folder, fs::perms::owner_all);
        // A folder that cannot be listed must not pass for one without an autoexec.cfg: the file
        // keeps its bytes and no script is written beside it.
        EXPECT_EQ(ReadBytes(quake + "id1/AUTOEXEC.CFG"), autoexec);
        EXPECT_FALSE(fs::exists(quake + "id1/Tarvo.cfg"));
    }
}

} // namespace
