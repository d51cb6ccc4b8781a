// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/GameFiles.h"
#include "store/TextFile.h"
#include "support/Program.h"

#include <cstdlib>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

namespace fs = std::filesystem;

// The golden files hold the games' folder as this mark, so that they do not depend on where a test runs.
const std::string kRootMark = "@GAMES@/";
const std::string kGolden = std::string(TARVO_TEST_DATA) + "/walk-files";

using Files = std::map<std::string, std::string>; // path under the games' folder, and bytes

// Every occurrence of root is replaced, so "<root>quake/glquake" becomes "@GAMES@/quake/glquake".
// The search resumes at the mark just put in. The loop ends because the mark, in capitals, cannot
// contain a root that ends in "games/".
std::string Marked(std::string bytes, const std::string& root) {
    for (std::size_t at = bytes.find(root); at != std::string::npos; at = bytes.find(root, at))
        bytes.replace(at, root.size(), kRootMark);
    return bytes;
}

// The keys are relative paths with forward slashes, the form that PlannedUnder uses too, so the
// maps can be compared. Folders without files leave no trace in the result, and a folder that does
// not exist makes the iterator throw.
Files FilesUnder(const std::string& folder) {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).generic_string()] = ReadBytes(entry.path().string());
    return files;
}

// WriteBytes alone does not promise the right to execute, so the mode is set to give the owner all
// rights. The stub only has to be found as a program.
void MakeProgram(const std::string& path) {
    WriteBytes(path, "#!/bin/sh\n");
    fs::permissions(path, fs::perms::owner_all);
}

// Seven games that meet every rule of the walk: an old block in Quake's autoexec.cfg, the QuakeWorld
// client, data1 only in a folder whose name needs quoting, Id1 and data1, a program found on PATH, no
// directory, a missing directory, and a folder with neither Id1 nor data1.
class WalkFiles : public ::testing::Test {
protected:
    // PATH is copied before the body replaces it, because the pointer from getenv need not stay
    // valid after setenv.
    WalkFiles() : previousPath_(std::getenv("PATH") != nullptr ? std::getenv("PATH") : "") {
        root = program.dir.Dir() + "games/";
        const std::string quake = root + "quake/", qw = root + "qw/", hexen = root + "hex'en 2%/",
                          both = root + "both/", neither = root + "neither/", bin = root + "bin/";
        for (const std::string& folder :
             {quake + "id1", qw + "Id1", hexen + "data1", both + "Id1", both + "data1", neither, bin})
            fs::create_directories(folder);
        // The old block runs from the first echo to the echo of "Done!", with lines of the
        // player's own before and after it.
        WriteBytes(quake + "id1/autoexec.cfg", "bind w +forward\r\necho \"Tarvo setting GL variables...\"\r\n"
                                               "gl_ztrick 0\r\necho \"Done!\"\r\nname Ranger\r\n");
        // onpath lies only in bin, not in the folder of the game that names it. The commands x, y
        // and neither get no stub, so those games have no program to be found.
        for (const std::string& stub : {quake + "glquake", qw + "glqwcl", hexen + "glh2", bin + "onpath"})
            MakeProgram(stub);
        // PATH becomes this one folder, so that no program installed on the machine can change
        // what the walk writes.
        setenv("PATH", bin.c_str(), 1);
        // A game is its number, name and directory, followed by pairs of a mod name and its
        // command; Quake has two pairs. The commands hold &, %, quotes and an apostrophe on
        // purpose, as the files written must cope with these.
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
                                                             "glqwcl +connect a&b",
                                                             "2",
                                                             "Hexen II",
                                                             hexen,
                                                             "Normal Game",
                                                             "glh2 -game \"it's 100%\"",
                                                             "3",
                                                             "Both",
                                                             both,
                                                             "Normal Game",
                                                             "onpath -x",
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
                                                             "6",
                                                             "Neither",
                                                             neither,
                                                             "Normal Game",
                                                             "neither",
                                                             "99",
                                                             "Qspy.exe"});
        // The catalogue and the stubs are in place before Start, and the controls are set after
        // it. Their values go into the written files, so a change here can call for a new golden
        // set.
        program.Start();
        f = program.formMain;
        f->cmbRes->SetItemIndex(2);
        f->edtMem->SetText("16384");
        f->chbSound->SetChecked(false);
        f->chbGamma->SetChecked(true);
        f->edtGamma->SetText("1.3");
        f->chbLogo->SetChecked(false);
        f->chbWater->SetChecked(true);
        f->edtWater->SetText("0.5");
        f->edtSens->SetText("7");
        f->edtRate->SetText("2500");
        f->rbtnrHUD->SetChecked(true);
        f->cmbOverClk->SetItemIndex(3);
    }
    // The environment belongs to the whole process, so PATH is put back for the tests that run
    // after this one, also when this one fails.
    ~WalkFiles() override { setenv("PATH", previousPath_.c_str(), 1); }

    ScriptedDialogs::Shown Unwritable(const std::string& kind, const std::string& game) {
        return {"error", "Error",
                "Unable to write " + kind + " file for\r" + game + "\rCheck your working directory."};
    }

    Program program;
    TformMain* f;
    std::string root;

private:
    std::string previousPath_;
};

// The files of the plan, each under the games' folder.
Files PlannedUnder(const output::GameFilesPlan& plan, const std::string& root) {
    // Cutting off root.size() characters requires that each planned path begins with root. Script
    // and batch files go into one map, as they also lie side by side on disk.
    Files files;
    for (const output::GameFiles& game : plan.games)
        for (const auto* part : {&game.scriptFiles, &game.batchFiles})
            for (const output::PlannedFile& file : *part)
                files[file.path.substr(root.size())] = Marked(file.bytes, root);
    return files;
}

// Set TARVO_WRITE_GOLDEN to write the golden set anew from what the walk writes, when its files change on
// purpose.
TEST_F(WalkFiles, AreTheGoldenSet) {
    // The plan is made before the walk runs, because the walk rewrites files that the plan starts
    // from, such as Quake's autoexec.cfg.
    const auto catalogue = store::ReadTextFile(program.dir.File("Tarvo.ini"));
    ASSERT_TRUE(catalogue);
    const Files planned =
        PlannedUnder(output::PlanGameFiles(output::GameFolders(*catalogue, f->cmbGame->Items()),
                                           f->WalkSettingsOfControls()),
                     root);
    // An empty result does not mean that every game was written: the games without a usable folder
    // are told in the dialogs checked below, not in this list.
    EXPECT_THAT(f->SaveCfgAndBat(), IsEmpty());
    Files written = FilesUnder(root);
    for (auto& [path, bytes] : written)
        bytes = Marked(bytes, root);
    // The old set is removed first, so that a file the walk no longer writes does not linger. The
    // bytes already carry the mark here, and the comparison below then reads the new set.
    if (std::getenv("TARVO_WRITE_GOLDEN") != nullptr) {
        fs::remove_all(kGolden);
        for (const auto& [path, bytes] : written) {
            fs::create_directories(fs::path(kGolden + "/" + path).parent_path());
            WriteBytes(kGolden + "/" + path, bytes);
        }
    }
    Files golden = FilesUnder(kGolden);
    EXPECT_EQ(written, golden);
    // The golden set holds all that lies under the games' folder, including the fixture's four
    // stubs. The walk does not write those, so they are taken out before the plan is compared.
    for (const char* program : {"bin/onpath", "quake/glquake", "qw/glqwcl", "hex'en 2%/glh2"})
        golden.erase(program);
    EXPECT_EQ(planned, golden) << "the plan holds every file the walk writes, and no other";
    // All scripts are tried before the batch files. Neither has a folder but no place for a
    // script, so only its .cfg fails, while Missing fails for both. The game without a directory
    // gets no message.
    EXPECT_THAT(program.dialogs.shown,
                ElementsAre(Unwritable(".cfg", "Missing"), Unwritable(".cfg", "Neither"),
                            Unwritable(".bat", "Missing")));
    EXPECT_EQ(f->cmbGame->ItemIndex(), 0);
    EXPECT_EQ(f->cmbMod->ItemIndex(), 1);
}

} // namespace
