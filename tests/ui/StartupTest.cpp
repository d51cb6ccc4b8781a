// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/DatFile.h"
#include "support/Program.h"
#include "toolkit/Application.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Holds a program that has not been started, so each test can first prepare the data file or the
// current directory.
class Startup : public ::testing::Test {
protected:
    // The application object is shared by the whole process, and a start replaces the help file's
    // name with a full path. Setting the bare name again gives each test the same beginning.
    Startup() { tk::Application::Instance().SetHelpFile("Tarvo.hlp"); }

    // Writes one record per name, in order. The active argument is an index into names.
    void WriteConfigs(const std::vector<std::string>& names, int active) {
        for (int i = 0; i < int(names.size()); ++i) {
            store::TCfgRecord record;
            record.SetInteger(store::CfgField::Index, i);
            record.SetFlag(store::CfgField::Active, i == active);
            record.SetText(store::CfgField::Name, names[std::size_t(i)]);
            store::WriteRecord(program.dir.File("Tarvo.dat"), i, record);
        }
    }

    Program program;
};

TEST_F(Startup, WithoutDataFileBothListsAreEmptyAndNothingIsShown) {
    program.Start();
    EXPECT_EQ(program.shared.AppDir, program.dir.Dir());
    EXPECT_EQ(program.shared.DatPath, program.dir.Dir() + "Tarvo.dat");
    EXPECT_EQ(tk::Application::Instance().HelpFile(), program.dir.Dir() + "Tarvo.hlp");
    EXPECT_EQ(program.dlgStart->HelpFile(), program.dir.Dir() + "Tarvo.hlp");
    EXPECT_EQ(program.dlgStart->cmbLaunchConfig->Count(), 0);
    EXPECT_EQ(program.formMain->cmbConfig->Count(), 0);
    EXPECT_TRUE(program.dialogs.shown.empty());
}

// Record 1 carries the mark, so both lists must select entry 1, not the first.
TEST_F(Startup, BothWindowsListTheConfigurationsOfTheStartFolderWithTheActiveOneSelected) {
    WriteConfigs({"Voodoo 1", "Voodoo 2", "Banshee"}, 1);
    program.Start();
    for (tk::ComboBox* list : {program.dlgStart->cmbLaunchConfig, program.formMain->cmbConfig}) {
        EXPECT_THAT(list->Items(), ElementsAre("Voodoo 1", "Voodoo 2", "Banshee"));
        EXPECT_EQ(list->ItemIndex(), 1);
    }
    EXPECT_FALSE(program.shared.AddingConfig);
    EXPECT_TRUE(program.shared.ModCmds.empty());
}

TEST_F(Startup, UnreadableCurrentDirectoryShowsInvalidDirAndStartUpGoesOn) {
    const TempDir doomed;
    std::filesystem::current_path(doomed.Path());
    // The process still stands in the folder being removed, so asking for the current directory
    // fails from here on.
    std::filesystem::remove(doomed.Path());
    // The windows are built directly here, without program.Start(). The start window comes first
    // because the settings window takes a reference to it, and is then handed over to it.
    program.dlgStart = std::make_unique<TdlgStart>(program.shared);
    program.dlgStart->AdoptSettingsWindow(std::make_unique<TformMain>(program.shared, *program.dlgStart));
    program.formMain = program.dlgStart->formMain;
    EXPECT_THAT(program.dialogs.shown,
                ElementsAre(ScriptedDialogs::Shown{"message", "Tarvo", "Invalid dir!"}));
    // With no folder known, the paths stay empty and the help file keeps its bare name.
    EXPECT_EQ(program.shared.AppDir, "");
    EXPECT_EQ(program.shared.DatPath, "");
    EXPECT_EQ(tk::Application::Instance().HelpFile(), "Tarvo.hlp");
    EXPECT_EQ(program.formMain->cmbConfig->Count(), 0);
}

TEST_F(Startup, AnErrorInACreationEventIsShownAndStartUpGoesOn) {
    // The content is 300 zero bytes, which the reader reports as damaged.
    WriteBytes(program.dir.File("Tarvo.dat"), std::string(300, '\0'));
    program.Start();
    ASSERT_EQ(program.dialogs.shown.size(), 1u);
    EXPECT_EQ(program.dialogs.shown[0].kind, "error");
    EXPECT_EQ(program.dialogs.shown[0].caption, "Tarvo");
    EXPECT_THAT(program.dialogs.shown[0].text, HasSubstr("damaged"));
    ASSERT_NE(program.formMain, nullptr);
    // The error came up in one window's creation; a selected resolution shows that the settings
    // window's own creation still ran.
    EXPECT_EQ(program.formMain->cmbRes->ItemIndex(), 0) << "the settings window ran its creation";
}

} // namespace
