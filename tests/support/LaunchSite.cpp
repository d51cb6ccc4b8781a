// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/LaunchSite.h"
#include "support/GlideEnvironment.h"

#include "store/DatFile.h"
#include "store/TextFile.h"
#include "support/UserInput.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

#ifdef _WIN32
constexpr const char* kProgramEnding = ".exe";
#else
constexpr const char* kProgramEnding = "";
#endif

// The index i, from 0 to 5, picks both the name and the record's place in the file. Only 5,
// "Mine", is active: it gets Res 2, Mem 16384 and OverClk 3 with sound off, while 0 to 4 get Res
// 0, an empty Mem and sound on.
void WriteConfiguration(const std::string& dat, int i) {
    const char* names[] = {"Speed", "Speed + sync", "Quality", "Quality + sync", "No options", "Mine"};
    const bool mine = i == 5;
    store::TCfgRecord record;
    record.SetInteger(store::CfgField::Index, i);
    record.SetFlag(store::CfgField::Active, mine);
    record.SetText(store::CfgField::Name, names[i]);
    record.SetInteger(store::CfgField::Res, mine ? 2 : 0);
    record.SetText(store::CfgField::Mem, mine ? "16384" : "");
    record.SetFlag(store::CfgField::Sound, !mine);
    for (store::CfgField on :
         {store::CfgField::CDaudio, store::CfgField::Joy, store::CfgField::Tmap, store::CfgField::Logo})
        record.SetFlag(on, true);
    record.SetFlag(store::CfgField::RSync, mine);
    record.SetFlag(store::CfgField::Gamma, mine);
    record.SetText(store::CfgField::GammaValue, "1.3");
    record.SetInteger(store::CfgField::Refresh, 1);
    record.SetInteger(store::CfgField::OverClk, mine ? 3 : 0);
    record.SetText(store::CfgField::EnvRes, "0");
    record.SetText(store::CfgField::PlayerRes, "1");
    store::WriteRecord(dat, i, record);
}

} // namespace

// The member initializers have already run in declaration order, so root and bin are set and PATH
// is replaced before this body fills the folders.
LaunchSite::LaunchSite() {
    namespace fs = std::filesystem;
    quake = Folder("quake"), qw = Folder("qw"), hexen = Folder("hex'en 2");
    const std::string qspy = Folder("qspy");
    // Creating the inner data folders also creates the game folders that the copies below need.
    for (const std::string& folder : {quake + "id1", qw + "Id1", hexen + "data1", qspy, bin})
        fs::create_directories(folder);
    for (const std::string& game : {quake, qw, hexen})
        fs::copy_file(TARVO_FAKE_GAME, game + "game" + kProgramEnding);
    quakeSpy = qspy + "qspy" + kProgramEnding;
    fs::copy_file(TARVO_FAKE_GAME, quakeSpy);
    store::WriteTextFile(quake + "id1/autoexec.cfg",
                         {"bind w +forward", "echo \"Tarvo setting GL variables...\"", "gl_ztrick 0",
                          "echo \"Done!\"", "name Ranger"});
    games = {
        {"Quake", quake, {{"Normal Game", "game -quake"}, {"CTF", "game -game ctf"}}},
        {"QuakeWorld", qw, {{"Normal Game", "game -qw"}}},
        {"Hexen II", hexen, {{"Normal Game", "game -hexen \"it's $HOME\""}, {"Portals", "game -portals"}}}};
    for (int i = 0; i < 6; ++i)
        WriteConfiguration(program.dir.File("Tarvo.dat"), i);
    // The same path that Started waits on and removes.
    RecordFakeGameTo(record);
    ForgetGlideVariables();
}

LaunchSite::~LaunchSite() {
    // Runs before the members are destroyed; of those, path_ goes first and restores PATH while
    // the program folder still exists.
    ForgetGlideVariables();
}

// Joining an empty last part adds the final separator, so callers can append a file name directly,
// as in quake + "id1".
std::string LaunchSite::Folder(const std::string& name) const {
    return (std::filesystem::path(root) / name / "").string();
}

void LaunchSite::StartShown() {
    // Two "0" lines, then for each game its index, name and directory followed by a name and
    // command line per modification, then "99" and the QuakeSpy path. The three games of the
    // constructor give 2 + 7 + 5 + 7 + 2 = 23 lines.
    std::vector<std::string> lines{"0", "0"};
    for (std::size_t g = 0; g < games.size(); ++g) {
        lines.insert(lines.end(), {std::to_string(g), games[g].name, games[g].directory});
        for (const auto& [name, command] : games[g].modifications)
            lines.insert(lines.end(), {name, command});
    }
    lines.insert(lines.end(), {"99", quakeSpy});
    // Written before Start, so the catalogue is in place when the windows are created.
    store::WriteTextFile(program.dir.File("Tarvo.ini"), lines);
    program.Start();
    s = program.dlgStart.get();
    f = program.formMain;
    ASSERT_TRUE(user::ShowActive(*s));
}

FakeGameRecord LaunchSite::Started() {
    FakeGameRecord started;
    // A missing record fails the test but does not stop here: the removal accepts an absent file,
    // and the record is returned as it stands.
    EXPECT_TRUE(WaitForRecord(record, started)) << "the game never ran";
    std::filesystem::remove(record);
    EXPECT_TRUE(program.Settled());
    return started;
}
