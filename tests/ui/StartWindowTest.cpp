// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/DatFile.h"
#include "store/TextFile.h"
#include "support/FakeGameRecord.h"
#include "support/GlideEnvironment.h"
#include "support/Program.h"
#include "support/ShippedNames.h"
#include "support/UserInput.h"
#include "support/qt/LaidOut.h"
#include "toolkit/qt/Widgets.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>
#include <csignal>
#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Lines = std::vector<std::string>;

namespace {

// Three games in folders of their own, each with the test game as its program, and six configurations:
// the five built-in ones and a user's own, which is marked active.
class Site {
public:
    // Puts everything on disk but does not start the program: a test may still replace the
    // catalogue or remove a file before it calls StartShown(). The root ends in a slash, so paths
    // are made by plain joining.
    Site() {
        namespace fs = std::filesystem;
        root = program.dir.Dir();
        for (const char* folder : {"quake/id1", "qw/Id1", "hexen/data1", "qspy"})
            fs::create_directories(root + folder);
        // Inside this loop the name program means the link's path and hides the member. The links
        // let a command such as "game -quake" find its program in the game's own folder; Qspy.exe
        // lies in the program folder for the case of a bare name.
        for (const char* program : {"quake/game", "qw/game", "hexen/game", "qspy/qspy", "Qspy.exe"})
            fs::create_symlink(TARVO_FAKE_GAME, root + program);
        WriteCatalogue("0", "0");
        for (int i = 0; i < 6; ++i)
            WriteConfiguration(i, i == 5);
        RecordFakeGameTo(record);
        // Cleared here and again in the destructor, so that variables set for one launch do not
        // reach the environment that another test inspects.
        ForgetGlideVariables();
    }
    ~Site() { ForgetGlideVariables(); }

    // The first two lines select a game and one of its modifications. Each game then has its
    // number, name and folder, followed by pairs of a modification's name and its command; the
    // entry 99 comes last with the QuakeSpy program. With game "2" and mod "1" the command is
    // "game -portals". The whole file is replaced, so call it before StartShown().
    void WriteCatalogue(const std::string& game, const std::string& mod, const std::string& extra = "") {
        Lines lines{game,
                    mod,
                    "0",
                    "Quake",
                    root + "quake/",
                    "Normal Game",
                    "game -quake",
                    "CTF",
                    "game -game ctf",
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
                    "game -portals"};
        // Adds a game with an empty folder, selected by passing "3" as the game. Without extra the
        // games are 0 to 2.
        if (!extra.empty())
            lines.insert(lines.end(), {"3", "Loose", "", "Normal Game", extra});
        lines.insert(lines.end(), {"99", root + "qspy/qspy"});
        store::WriteTextFile(program.dir.File("Tarvo.ini"), lines);
    }

    // The names allow i from 0 to 5. Record 5 differs from the others in resolution, memory size,
    // sound and more, so that loading another configuration is visible: going from 5 to 0 takes
    // Res from 2 to 0 and turns the sound on.
    void WriteConfiguration(int i, bool active) {
        const char* names[] = {"Speed", "Speed + sync", "Quality", "Quality + sync", "No options", "Mine"};
        store::TCfgRecord record;
        record.SetInteger(store::CfgField::Index, i);
        record.SetFlag(store::CfgField::Active, active);
        record.SetText(store::CfgField::Name, names[i]);
        record.SetInteger(store::CfgField::Res, i == 5 ? 2 : 0);
        record.SetText(store::CfgField::Mem, i == 5 ? "16384" : "");
        record.SetFlag(store::CfgField::Sound, i != 5);
        for (store::CfgField on :
             {store::CfgField::CDaudio, store::CfgField::Joy, store::CfgField::Tmap, store::CfgField::Logo})
            record.SetFlag(on, true);
        record.SetFlag(store::CfgField::RSync, i == 5);
        record.SetInteger(store::CfgField::Refresh, 1);
        record.SetInteger(store::CfgField::OverClk, i == 5 ? 3 : 0);
        record.SetText(store::CfgField::EnvRes, "0");
        record.SetText(store::CfgField::PlayerRes, "1");
        store::WriteRecord(program.dir.File("Tarvo.dat"), i, record);
    }

    // Fills s and f, which are null until then. A failed ASSERT_ leaves only this function, so the
    // calling test goes on.
    void StartShown() {
        program.Start();
        s = program.dlgStart.get();
        f = program.formMain;
        ASSERT_TRUE(user::ShowActive(*s));
    }

    std::vector<store::TCfgRecord> Records() { return *store::ReadRecords(program.dir.File("Tarvo.dat")); }
    // Reads the file afresh and returns the first record whose mark byte is exactly 1, or -1 when
    // there is none. After a choice in the start window it tells what was stored, not what the
    // list shows.
    int ActiveRecord() {
        const auto records = Records();
        for (std::size_t i = 0; i < records.size(); ++i)
            if (records[i].FlagByte(store::CfgField::Active) == 1)
                return int(i);
        return -1;
    }

    // The record of the game started, once its start has settled.
    FakeGameRecord Started() {
        // Both waits use EXPECT_, so after a timeout the caller still gets a record and its own
        // comparisons fail as well.
        FakeGameRecord started;
        EXPECT_TRUE(WaitForRecord(record, started));
        EXPECT_TRUE(program.Settled());
        return started;
    }

    // Must stay the first member: record is initialised from program.dir, and members are
    // initialised in the order of their declaration.
    Program program;
    std::string root;
    std::string record = program.dir.File("record.txt");
    TdlgStart* s = nullptr;
    TformMain* f = nullptr;
};

// Tests use the inherited site directly. Those that need a fresh program for each case build local
// sites beside it and leave the inherited one unstarted.
class StartWindow : public ::testing::Test, public Site {};

TEST_F(StartWindow, ThePassThroughConfigurationStartsThePlainCommandLine) {
    StartShown();
    user::ChooseEntry(*s->cmbLaunchConfig, 4);
    user::Click(*s->rbtnLaunch);
    const FakeGameRecord started = Started();
    // The first word of "game -quake" names the program and is not among the arguments. The script
    // is written, as checked below, but no +exec is passed for it.
    EXPECT_THAT(started.arguments, ElementsAre("-quake"));
    EXPECT_THAT(started.environment, IsEmpty());
    EXPECT_TRUE(std::filesystem::exists(root + "quake/id1/Tarvo.cfg"));
    EXPECT_TRUE(std::filesystem::exists(root + "quake/Tarvo.bat"));
    EXPECT_EQ(ActiveRecord(), 4);
}

TEST_F(StartWindow, RefusalsShowTheirMessageAndStartNothing) {
    {
        Site site;
        // The constructor has written six configurations; without the file the start window has
        // none to select.
        std::filesystem::remove(site.program.dir.File("Tarvo.dat"));
        site.StartShown();
        user::Click(*site.s->rbtnLaunch);
        EXPECT_THAT(site.program.dialogs.shown,
                    ElementsAre(ScriptedDialogs::Shown{"error", "Error", "Select/create a config first!"}));
        EXPECT_FALSE(std::filesystem::exists(site.program.dir.File("Tarvo.dat"))) << "nothing saved";
        EXPECT_FALSE(std::filesystem::exists(site.root + "quake/Tarvo.bat"));
        EXPECT_EQ(site.s->rbtnLaunch->CommandLine(), "");
    }
    {
        Site site;
        site.StartShown();
        // Both fields have to be empty for this refusal, since a command without a folder can be
        // started on its own.
        site.f->edtWdir->SetText("");
        site.f->edtCmd->SetText("");
        // The records are written without this flag, so finding it in the file proves that a save
        // took place.
        site.f->chbShadows->SetChecked(true);
        user::Click(*site.s->rbtnLaunch);
        EXPECT_THAT(
            site.program.dialogs.shown,
            ElementsAre(ScriptedDialogs::Shown{
                "error", "Error", "Game not found!\rClick on tools and check your dir/commandline."}));
        EXPECT_TRUE(site.Records()[5].Flag(store::CfgField::Shadows)) << "the configuration was saved first";
        EXPECT_EQ(site.s->rbtnLaunch->CommandLine(), "");
    }
    {
        Site site;
        site.StartShown();
        const std::string before = ReadBytes(site.program.dir.File("Tarvo.dat"));
        site.f->edtQSpyapp->SetText(site.root + "qspy/missing");
        // Changes a control so that a save would alter the bytes; otherwise an equal file would
        // prove nothing. Unlike the refused game launch above, this refusal comes before the save.
        site.f->chbShadows->SetChecked(true);
        user::Click(*site.s->rbtnQSpy);
        EXPECT_THAT(site.program.dialogs.shown,
                    ElementsAre(ScriptedDialogs::Shown{
                        "error", "Error",
                        "QuakeSpy not found! \rClick on tools and check your QuakeSpy commandline."}));
        EXPECT_EQ(ReadBytes(site.program.dir.File("Tarvo.dat")), before) << "nothing saved";
    }
}

TEST_F(StartWindow, ACommandWithoutDirectoryStartsAloneInTheProgramFolder) {
    WriteCatalogue("3", "0", std::string(TARVO_FAKE_GAME) + " -alone");
    StartShown();
    // The pass-through configuration adds no options, which leaves the command's own "-alone" as
    // the whole argument list.
    user::ChooseEntry(*s->cmbLaunchConfig, 4);
    user::Click(*s->rbtnLaunch);
    const FakeGameRecord started = Started();
    EXPECT_THAT(started.arguments, ElementsAre("-alone"));
    // The recorded folder has no slash at its end, while root has one.
    EXPECT_EQ(started.cwd + "/", root);
}

TEST_F(StartWindow, ChoosingAConfigurationMarksItLoadsItAndReloadsTheModifications) {
    // Starts on Hexen II with its second modification, so that the return to the first one,
    // position 0, can be seen.
    WriteCatalogue("2", "1");
    StartShown();
    EXPECT_EQ(f->cmbMod->ItemIndex(), 1);
    user::ChooseEntry(*s->cmbLaunchConfig, 0);
    EXPECT_EQ(ActiveRecord(), 0) << "the mark moved at once";
    EXPECT_EQ(f->cmbConfig->ItemIndex(), 0);
    EXPECT_EQ(f->cmbRes->ItemIndex(), 0);
    EXPECT_TRUE(f->chbSound->Checked());
    EXPECT_EQ(f->cmbMod->ItemIndex(), 0) << "the game's first modification";
    EXPECT_EQ(s->cmbLaunchMod->ItemIndex(), 0);
    EXPECT_EQ(s->cmbLaunchMod->Count(), 2);
    EXPECT_EQ(s->ActiveControl(), s->btnDummy);
    EXPECT_EQ(store::ReadTextFile(program.dir.File("Tarvo.ini"))->at(1), "0") << "the catalogue was saved";
    user::Click(*s->rbtnLaunch);
    // Configuration 0 has its sound on and an empty memory size, so just the screen size and the
    // script follow the "-hexen" of the first modification.
    EXPECT_THAT(Started().arguments,
                ElementsAre("-hexen", "-width", "1024", "-height", "768", "+exec", "Tarvo.cfg"));
}

TEST_F(StartWindow, TheToolsButtonOpensTheSettingsWindowOnTheStartWindowsChoices) {
    // One configuration of each kind: the pass-through one, the user's own, which may be deleted,
    // and a built-in one.
    for (int config : {4, 5, 3}) {
        SCOPED_TRACE(config);
        Site site;
        site.StartShown();
        TformMain& settings = *site.f;
        // Moves away from the Setup page beforehand, so that the check below shows the Tools
        // button bringing it back.
        settings.PageControl1->SetActivePage(*settings.ts3Dfx);
        // The configuration comes first because choosing one sets the modification back to the
        // first. The modification comes last because entry 1 is looked up in the list of game 2.
        user::ChooseEntry(*site.s->cmbLaunchConfig, config);
        user::ChooseEntry(*site.s->cmbLaunchGame, 2);
        user::ChooseEntry(*site.s->cmbLaunchMod, 1);
        user::Click(*site.s->btnTools);
        EXPECT_TRUE(settings.Visible());
        EXPECT_FALSE(site.s->Visible());
        EXPECT_EQ(settings.PageControl1->ActivePage(), settings.tsSetup);
        EXPECT_EQ(settings.cmbConfig->ItemIndex(), config);
        EXPECT_EQ(settings.cmbGame->ItemIndex(), 2);
        EXPECT_EQ(settings.cmbMod->ItemIndex(), 1);
        EXPECT_EQ(settings.edtCmd->Text(), "game -portals");
        // The game's folder and the modification's command joined: root + "hexen/" and "game
        // -portals".
        EXPECT_EQ(site.program.shared.LaunchLine, site.root + "hexen/game -portals");
        EXPECT_EQ(settings.btnDelCfg->Enabled(), config >= 5);
        EXPECT_EQ(settings.Screenbox->Visible(), config != 4);
        EXPECT_EQ(settings.PageControl1->TabVisible(*settings.tsOpenGL), config != 4);
        EXPECT_EQ(settings.ActiveControl(), settings.cmbGame);
    }
}

TEST_F(StartWindow, CancelAndReopeningShowsTheStartWindowsGameAgain) {
    StartShown();
    user::ChooseEntry(*s->cmbLaunchGame, 2);
    user::ChooseEntry(*s->cmbLaunchMod, 1);
    user::Click(*s->btnTools);
    ASSERT_TRUE(user::WaitActive(*f));
    user::ChooseEntry(*f->cmbGame, 0);
    f->LoadGameInfo(); // as choosing a game there does
    // Confirms that the settings window really left Hexen II; only then does finding it again
    // after the reopening mean anything.
    EXPECT_EQ(f->edtWdir->Text(), root + "quake/");
    user::Click(*f->CancelBtn);
    ASSERT_TRUE(user::WaitActive(*s));
    EXPECT_EQ(s->ActiveControl(), s->btnDummy);
    user::Click(*s->BitBtn1);
    EXPECT_EQ(f->cmbGame->ItemIndex(), 2);
    EXPECT_EQ(f->edtWdir->Text(), root + "hexen/");
    EXPECT_EQ(f->cmbMod->ItemIndex(), 1);
    EXPECT_EQ(f->edtCmd->Text(), "game -portals");
}

// The window has no title bar: a press and drag on its picture moves it, a click does not. The offscreen
// window system refuses a move of its own, so the window follows the pointer.
TEST_F(StartWindow, ADragOnThePictureMovesTheWindow) {
    StartShown();
    QWidget& window = *tk::QtWidget(*s);
    QWindow* handle = window.windowHandle();
    const QPoint onPicture(150, 8);
    // The mouse events go to whatever lies under this point, so it has to be the bare picture.
    ASSERT_EQ(window.childAt(onPicture), tk::QtWidget(*s->Image1)) << "no control covers it";
    const QPoint before = window.pos();
    QTest::mouseClick(handle, Qt::LeftButton, {}, onPicture);
    EXPECT_EQ(window.pos(), before);

    QTest::mousePress(handle, Qt::LeftButton, {}, onPicture);
    QTest::mouseMove(handle, onPicture + QPoint(40, 25));
    // The window has followed the pointer by then, so the pointer is again at the same point
    // within the window.
    QTest::mouseRelease(handle, Qt::LeftButton, {}, onPicture);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.pos() == before + QPoint(40, 25); }));
    // The wait above allows for a move that arrives late; this comparison prints the position when
    // it is wrong.
    EXPECT_EQ(window.pos(), before + QPoint(40, 25));
    // The button is up now, so this movement must not drag the window any further.
    QTest::mouseMove(handle, onPicture + QPoint(60, 60));
    EXPECT_EQ(window.pos(), before + QPoint(40, 25)) << "the window stays where it was let go";
    EXPECT_TRUE(program.dialogs.shown.empty());
}

TEST_F(StartWindow, CenterCombosWidensInPairsOnceAndKeepsTheSelection) {
    WriteCatalogue("1", "0");
    StartShown();
    const Lines once = s->cmbLaunchGame->Items();
    for (const auto& entry : once) {
        EXPECT_GE(s->TextWidth(entry), 80) << entry;
        const std::size_t first = entry.find_first_not_of(' ');
        // Blanks before and after must be equal in number: "  Quake  " has 9 characters and its
        // last letter at 6, so 2 in front and 9 - 1 - 6 = 2 behind.
        EXPECT_EQ(first, entry.size() - 1 - entry.find_last_not_of(' ')) << "blanks in pairs: " << entry;
    }
    // An empty entry has no text to centre, yet must be widened with blanks like the others. Entry
    // 1 is selected to show that replacing the texts keeps the selection.
    s->cmbLaunchMod->SetItems({"", "Normal Game"});
    s->cmbLaunchMod->SetItemIndex(1);
    s->CenterCombos();
    s->CenterCombos();
    EXPECT_EQ(s->cmbLaunchMod->Item(0).find_first_not_of(' '), std::string::npos) << "blanks only";
    EXPECT_GE(s->TextWidth(s->cmbLaunchMod->Item(0)), 105);
    EXPECT_EQ(s->cmbLaunchMod->ItemIndex(), 1);
    // Hiding and showing the window activates it again, which must not add blanks to entries
    // already widened.
    s->Hide();
    ASSERT_TRUE(user::ShowActive(*s));
    EXPECT_EQ(s->cmbLaunchGame->Items(), once) << "a second activation changes nothing";
    EXPECT_EQ(s->cmbLaunchGame->ItemIndex(), 1);
    EXPECT_EQ(s->ActiveControl(), s->btnDummy);
}

TEST_F(StartWindow, TheCloseButtonSavesOnlyWithAConfigurationAndAGame) {
    for (bool game : {true, false}) {
        Site site;
        site.StartShown();
        if (!game)
            site.program.shared.GameCmd.clear();
        site.f->chbShadows->SetChecked(true);
        user::Click(*site.s->sbtnClose);
        EXPECT_EQ(site.Records()[5].Flag(store::CfgField::Shadows), game);
        EXPECT_EQ(std::filesystem::exists(site.root + "quake/Tarvo.bat"), game);
        // The start window lets go of the settings window when it closes, whether or not anything
        // was saved.
        EXPECT_EQ(site.s->formMain, nullptr);
        EXPECT_FALSE(site.s->Visible());
    }
}

TEST_F(StartWindow, TheCloseButtonTellsTheFileItCouldNotWriteAndCloses) {
    Site site;
    // A folder in the place of the script makes the write fail for every user, which permissions
    // would not do for a privileged one.
    std::filesystem::create_directories(site.root + "hexen/data1/Tarvo.cfg");
    site.StartShown();
    user::Click(*site.s->sbtnClose);
    ASSERT_EQ(site.program.dialogs.shown.size(), 1u);
    EXPECT_EQ(site.program.dialogs.shown[0].text,
              "These files of the games could not be written:\rHexen II: Writing " + site.root +
                  "hexen/data1/Tarvo.cfg failed: it is a folder, not a regular file");
    EXPECT_TRUE(std::filesystem::exists(site.root + "hexen/Tarvo.bat")) << "the game's batch file is written";
    EXPECT_EQ(site.s->formMain, nullptr);
    EXPECT_FALSE(site.s->Visible());
}

TEST_F(StartWindow, QuakeSpyStartsInItsFolderAndTheLauncherStaysOpen) {
    // The program to start, and the folder it must run in relative to root. The bare name is
    // looked up in the program folder, so its expected folder is root itself.
    const std::pair<std::string, std::string> cases[] = {{"qspy/qspy", "qspy/"}, {"Qspy.exe", ""}};
    for (const auto& [path, folder] : cases) {
        Site site;
        site.StartShown();
        site.f->edtQSpyapp->SetText(path == "Qspy.exe" ? path : site.root + path);
        user::Click(*site.s->rbtnQSpy);
        const FakeGameRecord started = site.Started();
        EXPECT_EQ(started.cwd + "/", site.root + folder);
        EXPECT_TRUE(site.s->Visible());
        EXPECT_EQ(site.s->formMain, site.f);
        EXPECT_TRUE(std::filesystem::exists(site.root + "quake/Tarvo.bat"))
            << "scripts and batch files written";
    }
}

TEST_F(StartWindow, AFailedLaunchLeavesBothWindowsUsable) {
    StartShown();
    // Replaces only the command; the folder of the Quake game stays, which is why the message
    // names quake/missing-game before PATH.
    f->edtCmd->SetText("missing-game -x");
    user::Click(*s->rbtnLaunch);
    ASSERT_EQ(program.dialogs.shown.size(), 1u);
    EXPECT_EQ(program.dialogs.shown[0].text,
              "Failed to execute. Click on the tools icon and verify the working dir and command line.\r" +
                  root + "quake/missing-game was not found, nor is missing-game on PATH.");
    EXPECT_EQ(s->formMain, f);
    EXPECT_TRUE(s->Visible());
    EXPECT_TRUE(user::WaitActive(*s));
    // Choosing the modification again brings back its stored command in place of the missing one.
    user::ChooseEntry(*s->cmbLaunchMod, 0);
    user::Click(*s->rbtnLaunch);
    // Configuration 5 is active here and may add options of its own, so only the command's
    // argument is looked for.
    EXPECT_THAT(Started().arguments, Contains("-quake"));
}

TEST(StartWindowNames, TheShippedNamesFitAndAWideEntryOpensWide) {
    Site site;
    // The site's file has six records and the shipped names are five, so it is removed first to
    // leave no sixth entry in the list.
    std::filesystem::remove(site.program.dir.File("Tarvo.dat"));
    ASSERT_EQ(ShippedNames().size(), 5u);
    WriteShippedNames(site.program.dir.File("Tarvo.dat"));
    site.StartShown();
    ASSERT_EQ(site.s->cmbLaunchConfig->Count(), 5);
    ExpectEntriesWhole(*tk::QtCombo(*site.s->cmbLaunchConfig));

    const std::string wide = "A modification whose name is much wider than its list";
    site.s->cmbLaunchMod->SetItems({"Normal Game", wide});
    QComboBox* mods = tk::QtCombo(*site.s->cmbLaunchMod);
    QTest::mouseClick(mods, Qt::LeftButton, {}, mods->rect().center());
    // The popup's sizes are compared only once its window is on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mods->view()->window()));
    EXPECT_GT(mods->view()->width(), mods->width());
    // Measures the viewport, the part that shows the text: a frame or a scroll bar takes its room
    // from the view's width.
    EXPECT_GE(mods->view()->viewport()->width(),
              mods->fontMetrics().horizontalAdvance(QString::fromStdString(wide)));
    mods->hidePopup();
}

} // namespace
