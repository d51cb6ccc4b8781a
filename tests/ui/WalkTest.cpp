#include "store/IoError.h"
#include "store/TextFile.h"
#include "support/Program.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using Lines = std::vector<std::string>;

namespace {

const std::string kMarker = "echo \"Tarvo setting GL variables...\"";
const std::string kOptions = " -width 640 -height 480 -heapsize 16384";
const std::string kCall = " %1 %2 %3 %4 %5 %6 %7 %8 %9 +exec ";

// Six games in folders of their own: Quake with a lower-case id1 and an old block in its autoexec.cfg,
// QuakeWorld with Id1, Hexen II with only data1, one with both, one without a directory, one whose
// directory is missing.
class Walk : public ::testing::Test {
protected:
    Walk() {
        namespace fs = std::filesystem;
        const std::string root = program.dir.Dir();
        quake = root + "quake/", qw = root + "qw/", hexen = root + "hexen2/", both = root + "both/";
        for (const std::string& folder :
             {quake + "id1", qw + "Id1", hexen + "data1", both + "Id1", both + "data1"})
            fs::create_directories(folder);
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
        program.Start();
        f = program.formMain;
        f->cmbRes->SetItemIndex(2);
        f->edtMem->SetText("16384");
        f->rbtnrHUD->SetChecked(true);
        for (tk::CheckBox* on : {f->chbSound, f->chbCDaudio, f->chbJoy})
            on->SetChecked(true);
    }

    Lines Read(const std::string& path) { return store::ReadTextFile(path).value_or(Lines{"<missing>"}); }

    Program program;
    TformMain* f;
    std::string quake, qw, hexen, both;
};

TEST_F(Walk, EveryGameGetsItsScriptAndBatchFile) {
    f->SaveCfg();
    f->SaveBat();

    EXPECT_THAT(Read(quake + "id1/autoexec.cfg"), ElementsAre("bind w +forward", "name Ranger"));
    EXPECT_FALSE(std::filesystem::exists(quake + "id1/Autoexec.cfg"));
    const Lines quakeScript = Read(quake + "id1/Tarvo.cfg");
    EXPECT_EQ(quakeScript.front(), "echo \"Tarvo setting variables...\"");
    EXPECT_THAT(quakeScript, Not(Contains("cl_hudswap 0")));
    EXPECT_THAT(Read(qw + "Id1/Tarvow.cfg"), Contains("cl_hudswap 0"));
    EXPECT_TRUE(std::filesystem::exists(hexen + "data1/Tarvo.cfg"));
    EXPECT_TRUE(std::filesystem::exists(both + "Id1/Tarvo.cfg"));
    EXPECT_FALSE(std::filesystem::exists(both + "data1/Tarvo.cfg"));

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

    EXPECT_EQ(f->cmbGame->ItemIndex(), 0);
    EXPECT_EQ(f->cmbMod->ItemIndex(), 1);
    EXPECT_EQ(f->edtCmd->Text(), "glquake -game ctf");
    EXPECT_EQ(program.shared.LaunchLine, quake + "glquake -game ctf");
}

TEST_F(Walk, AFileThatCannotBeWrittenStopsTheWalkThere) {
    std::filesystem::create_directories(qw + "Id1/Tarvow.cfg/inside");
    EXPECT_THROW(f->SaveCfg(), IoError);
    EXPECT_TRUE(std::filesystem::exists(quake + "id1/Tarvo.cfg"));
    EXPECT_FALSE(std::filesystem::exists(hexen + "data1/Tarvo.cfg")) << "the later games are not written";
    EXPECT_EQ(f->cmbGame->ItemIndex(), 1) << "the game it stopped at stays selected";
}

TEST_F(Walk, AMarkerWithATrailingBlankLeavesTheAutoexecUntouched) {
    const std::string autoexec = quake + "id1/autoexec.cfg";
    WriteBytes(autoexec, "a\n" + kMarker + " \r\nb\r\n");
    const std::string before = ReadBytes(autoexec);
    f->SaveCfg();
    EXPECT_EQ(ReadBytes(autoexec), before);
}

} // namespace
