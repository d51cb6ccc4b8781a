// SPDX-License-Identifier: GPL-3.0-or-later
// A second launch with nothing changed finds every script and batch file holding its lines already, and the
// data file its record, and writes none of them; a changed option rewrites exactly the files whose lines it
// changes.
#include "store/DatFile.h"
#include "store/TextFile.h"
#include "support/FakeGameRecord.h"
#include "support/GlideEnvironment.h"
#include "support/OpenSettings.h"
#include "support/Program.h"
#include "support/UserInput.h"

#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

namespace {

// Launches the program twice over the same folders and compares the files on disk after each
// launch. The Relaunch fixture lays out the games, the catalogue and the data file before anything
// is started; StartAgain then stands in for a new run, Launch clicks the button and waits for the
// fake game's record, and Generated takes the state of the written files. The snapshot comes after
// the first launch, which may write freely, so the tests judge the second launch alone.
const std::string kMarker = "echo \"Tarvo setting GL variables...\"";

// A file as a launch left it: its bytes, and what any write would change, as each rewrite puts a new file
// in the old one's place.
struct FileState {
    std::string bytes;
    ino_t inode = 0;
    long long modified = 0; // nanoseconds

    // Either difference is enough. A replaced file normally has a new inode, but a file system may
    // hand a freed number out again, and then the time still tells; a write in place would keep
    // the inode and change the time.
    bool Rewritten(const FileState& before) const {
        return inode != before.inode || modified != before.modified;
    }
};

// A file that cannot be found gives the default state, with no bytes and zeros. Two missing files
// therefore compare as equal, so a test must also check that the bytes are not empty.
FileState StateOf(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return {};
    // Seconds and nanoseconds become one number, so that 2 s and 5 ns give 2000000005. Whole
    // seconds would miss a rewrite within the same second.
    return {ReadBytes(path), status.st_ino, status.st_mtim.tv_sec * 1000000000LL + status.st_mtim.tv_nsec};
}

// Three games in folders of their own with the test game as their program, Quake's autoexec.cfg holding
// an old settings block, and two configurations.
class Relaunch : public ::testing::Test {
protected:
    // Nothing is started here: the files must be in place before StartAgain has the program read
    // them.
    Relaunch() {
        namespace fs = std::filesystem;
        root = program.dir.Dir();
        for (const char* folder : {"quake/id1", "qw/Id1", "hexen/data1"})
            fs::create_directories(root + folder);
        for (const char* game : {"quake/game", "qw/game", "hexen/game"})
            fs::create_symlink(TARVO_FAKE_GAME, root + game);
        // The old block runs from the marker to the "Done!" line, with the user's own lines on
        // both sides. The first launch must take out those three lines and keep the other two.
        store::WriteTextFile(root + "quake/id1/autoexec.cfg",
                             {"bind w +forward", kMarker, "gl_ztrick 0", "echo \"Done!\"", "name Ranger"});
        // Launch chooses nothing in the lists and expects -portals, so this catalogue has to open
        // with Portal of Praevus selected under Hexen II.
        store::WriteTextFile(program.dir.File("Tarvo.ini"), {"2",
                                                             "1",
                                                             "0",
                                                             "Quake",
                                                             root + "quake/",
                                                             "Normal Game",
                                                             "game -quake",
                                                             "1",
                                                             "QuakeWorld",
                                                             root + "qw/",
                                                             "Normal Game",
                                                             "game -qw",
                                                             "2",
                                                             "Hexen II",
                                                             root + "hexen/",
                                                             "Normal Game",
                                                             "game -hexen",
                                                             "Portal of Praevus",
                                                             "game -portals",
                                                             "99",
                                                             "Qspy.exe"});
        for (int i = 0; i < 2; ++i) {
            // Hides the fixture's member of the same name inside the loop; the call after the loop
            // means the path again. The second record, "Mine", is the active one.
            store::TCfgRecord record;
            record.SetInteger(store::CfgField::Index, i);
            record.SetFlag(store::CfgField::Active, i == 1);
            record.SetText(store::CfgField::Name, i == 0 ? "Speed" : "Mine");
            record.SetInteger(store::CfgField::Res, 2);
            record.SetText(store::CfgField::Mem, "16384");
            store::WriteRecord(program.dir.File("Tarvo.dat"), i, record);
        }
        RecordFakeGameTo(record);
    }
    ~Relaunch() override { ForgetGlideVariables(); }

    // Tarvo started afresh in its program folder, as a person starts it again after a launch.
    void StartAgain() {
        // The process goes on, so the old window and the shared values are dropped by hand. What
        // the new start knows of the settings then has to come from the files.
        program.dlgStart.reset();
        program.shared = SharedValues();
        program.Start();
        ASSERT_TRUE(user::ShowActive(*program.dlgStart));
    }

    // Expects StartAgain to have made the start window. A failed ASSERT leaves this function but
    // not the test that called it, which goes on with its next line.
    void Launch() {
        ASSERT_TRUE(user::ShowActive(*program.dlgStart));
        user::Click(*program.dlgStart->rbtnLaunch);
        FakeGameRecord started;
        ASSERT_TRUE(WaitForRecord(record, started));
        EXPECT_THAT(started.arguments, Contains("-portals"));
        // Without this the next launch would find the old record at once and pass without its game
        // having started.
        std::filesystem::remove(record);
        ASSERT_TRUE(program.Settled());
        EXPECT_TRUE(program.dialogs.shown.empty());
        EXPECT_EQ(program.dlgStart->formMain, nullptr) << "the launch ended the program";
    }

    // The keys are paths relative to root, the same in every snapshot, so two launches can be
    // compared file by file. Tarvo.dat is not among them and is looked at on its own.
    std::map<std::string, FileState> Generated() const {
        std::map<std::string, FileState> states;
        for (const char* file :
             {"quake/id1/Tarvo.cfg", "qw/Id1/Tarvow.cfg", "hexen/data1/Tarvo.cfg", "quake/Tarvo.bat",
              "qw/Tarvow.bat", "hexen/Tarvo.bat", "quake/id1/autoexec.cfg"})
            states[file] = StateOf(root + file);
        return states;
    }

    Program program;
    std::string root;
    std::string record = program.dir.File("record.txt");
};

TEST_F(Relaunch, ASecondLaunchWithNothingChangedWritesNoFile) {
    StartAgain();
    Launch();
    const auto first = Generated();
    const FileState data = StateOf(program.dir.File("Tarvo.dat"));
    // The settings block is gone after the first launch, so the second has nothing left to remove
    // from this file.
    EXPECT_THAT(store::SplitLines(first.at("quake/id1/autoexec.cfg").bytes),
                ElementsAre("bind w +forward", "name Ranger"));

    StartAgain();
    Launch();
    const auto second = Generated();
    for (const auto& [file, state] : second) {
        SCOPED_TRACE(file);
        // Keeps the comparisons below from passing on a file that neither launch wrote.
        EXPECT_FALSE(state.bytes.empty());
        EXPECT_EQ(state.bytes, first.at(file).bytes);
        EXPECT_FALSE(state.Rewritten(first.at(file))) << "written again";
    }
    const FileState dataAgain = StateOf(program.dir.File("Tarvo.dat"));
    EXPECT_EQ(dataAgain.bytes, data.bytes);
    EXPECT_FALSE(dataAgain.Rewritten(data)) << "the data file holds the record already";
}

// The option is changed through the settings window, as a user would do it, so the new value has
// to travel from the control through OK into the scripts of the next launch.
TEST_F(Relaunch, AChangedOptionRewritesTheFilesWhoseLinesItChanges) {
    StartAgain();
    Launch();
    const auto first = Generated();

    StartAgain();
    ASSERT_TRUE(OpenSettings(program));
    TformMain& f = *program.formMain;
    user::ClickTab(*f.PageControl1, *f.tsQuake);
    // A click turns the box over, so the check after it also proves that it was off during the
    // first launch.
    user::Click(*f.chbShadows);
    ASSERT_TRUE(f.chbShadows->Checked());
    user::Click(*f.btnOK);
    Launch();
    const auto second = Generated();
    // All three games share the configuration, so one option reaches three scripts although a
    // single game is started. The line must also be absent from the first snapshot, or finding it
    // in the second would prove nothing.
    for (const char* script : {"quake/id1/Tarvo.cfg", "qw/Id1/Tarvow.cfg", "hexen/data1/Tarvo.cfg"}) {
        SCOPED_TRACE(script);
        EXPECT_TRUE(second.at(script).Rewritten(first.at(script)));
        EXPECT_THAT(store::SplitLines(second.at(script).bytes), Contains("r_shadows 1"));
        EXPECT_THAT(store::SplitLines(first.at(script).bytes), Not(Contains("r_shadows 1")));
    }
    // No line in these files depends on the option, so they must keep their inode and time as well
    // as their bytes.
    for (const char* unchanged :
         {"quake/Tarvo.bat", "qw/Tarvow.bat", "hexen/Tarvo.bat", "quake/id1/autoexec.cfg"}) {
        SCOPED_TRACE(unchanged);
        EXPECT_EQ(second.at(unchanged).bytes, first.at(unchanged).bytes);
        EXPECT_FALSE(second.at(unchanged).Rewritten(first.at(unchanged)));
    }
}

} // namespace
