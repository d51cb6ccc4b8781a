// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "output/CommandOptions.h"
#include "output/ConsoleScript.h"
#include "output/GameFiles.h"
#include "output/GlideVariables.h"
#include "output/LaunchDescription.h"
#include "output/UnwrittenFiles.h"
#include "store/TextFile.h"
#include "toolkit/Buttons.h"
#include "toolkit/CheckBox.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Edit.h"
#include "toolkit/Form.h"
#include "toolkit/GroupBox.h"
#include "toolkit/PageControl.h"
#include "toolkit/PopupMenu.h"
#include "windows/Shared.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The settings window's controls, each by its kind and by the name its layout gives it: the window has a
// member of that name for each, bound to the control when the window is made.
#define TFORMMAIN_CONTROLS(CONTROL)                                                                          \
    CONTROL(tk::BitBtn, btnNewCfg)                                                                           \
    CONTROL(tk::ComboBox, cmbConfig)                                                                         \
    CONTROL(tk::BitBtn, btnDelCfg)                                                                           \
    CONTROL(tk::Button, btnDummy)                                                                            \
    CONTROL(tk::PageControl, PageControl1)                                                                   \
    CONTROL(tk::Button, btnOK)                                                                               \
    CONTROL(tk::Button, CancelBtn)                                                                           \
    CONTROL(tk::Button, btnDefault)                                                                          \
    CONTROL(tk::Button, HelpBtn)                                                                             \
    CONTROL(tk::PopupMenu, GamePopup)                                                                        \
    CONTROL(tk::PopupMenu, ModPopup)                                                                         \
    CONTROL(tk::TabSheet, tsSetup)                                                                           \
    CONTROL(tk::TabSheet, tsQuake)                                                                           \
    CONTROL(tk::TabSheet, tsOpenGL)                                                                          \
    CONTROL(tk::TabSheet, ts3Dfx)                                                                            \
    CONTROL(tk::TabSheet, tsDisc)                                                                            \
    CONTROL(tk::ComboBox, cmbGame)                                                                           \
    CONTROL(tk::Edit, edtWdir)                                                                               \
    CONTROL(tk::BitBtn, btnQdir)                                                                             \
    CONTROL(tk::ComboBox, cmbMod)                                                                            \
    CONTROL(tk::Edit, edtCmd)                                                                                \
    CONTROL(tk::Edit, edtQSpyapp)                                                                            \
    CONTROL(tk::BitBtn, btnQspy)                                                                             \
    CONTROL(tk::GroupBox, Screenbox)                                                                         \
    CONTROL(tk::ComboBox, cmbRes)                                                                            \
    CONTROL(tk::CheckBox, chbWin)                                                                            \
    CONTROL(tk::GroupBox, SystemBox)                                                                         \
    CONTROL(tk::Edit, edtMem)                                                                                \
    CONTROL(tk::CheckBox, chbSound)                                                                          \
    CONTROL(tk::CheckBox, chbCDaudio)                                                                        \
    CONTROL(tk::CheckBox, chbJoy)                                                                            \
    CONTROL(tk::CheckBox, chbShadows)                                                                        \
    CONTROL(tk::CheckBox, chbWater)                                                                          \
    CONTROL(tk::Edit, edtWater)                                                                              \
    CONTROL(tk::CheckBox, chbMirrors)                                                                        \
    CONTROL(tk::Edit, edtMirrors)                                                                            \
    CONTROL(tk::CheckBox, chbWeapon)                                                                         \
    CONTROL(tk::CheckBox, chbChair)                                                                          \
    CONTROL(tk::CheckBox, chbFmouse)                                                                         \
    CONTROL(tk::Edit, edtSens)                                                                               \
    CONTROL(tk::CheckBox, chbStatus)                                                                         \
    CONTROL(tk::RadioButton, rbtnlHUD)                                                                       \
    CONTROL(tk::RadioButton, rbtnrHUD)                                                                       \
    CONTROL(tk::Edit, edtPushLat)                                                                            \
    CONTROL(tk::Edit, edtRate)                                                                               \
    CONTROL(tk::CheckBox, chbPredict)                                                                        \
    CONTROL(tk::Edit, edtEnvRes)                                                                             \
    CONTROL(tk::Edit, edtPlayerRes)                                                                          \
    CONTROL(tk::CheckBox, chbBilinear)                                                                       \
    CONTROL(tk::CheckBox, chbMipmap)                                                                         \
    CONTROL(tk::CheckBox, chbLight)                                                                          \
    CONTROL(tk::CheckBox, chbPal)                                                                            \
    CONTROL(tk::CheckBox, chbZbuf)                                                                           \
    CONTROL(tk::CheckBox, chbVert)                                                                           \
    CONTROL(tk::CheckBox, chbGLfin)                                                                          \
    CONTROL(tk::ComboBox, cmbRefresh)                                                                        \
    CONTROL(tk::CheckBox, chbRSync)                                                                          \
    CONTROL(tk::CheckBox, chbGamma)                                                                          \
    CONTROL(tk::Edit, edtGamma)                                                                              \
    CONTROL(tk::CheckBox, chbLogo)                                                                           \
    CONTROL(tk::CheckBox, chbVsync)                                                                          \
    CONTROL(tk::CheckBox, chbTmap)                                                                           \
    CONTROL(tk::CheckBox, chbLens)                                                                           \
    CONTROL(tk::CheckBox, chbFastmem)                                                                        \
    CONTROL(tk::CheckBox, chbFastPCI)                                                                        \
    CONTROL(tk::ComboBox, cmbOverClk)

// The settings window: every option of a configuration, and the catalogue of games.
class TdlgStart;

class TformMain : public tk::Form {
public:
    TformMain(SharedValues& shared, TdlgStart& dlgStart);

    void FormCreate();
    void btnOKClick();
    void CancelBtnClick();
    void FormClose();
    void HelpBtnClick();
    void PageControl1Change();
    void btnDefaultClick();
    void cmbResChange();
    // The pass-through view rule: exactly while configuration 4 is selected the Screen and System
    // groups and the Quake, OpenGL and 3Dfx tabs are hidden; otherwise all five are shown.
    void ApplyPassThroughView();
    // Delete config is enabled exactly for the user's own configurations.
    void EnableDelCfg();

    // The configuration list: switching, adding a configuration by its name, deleting one.
    void cmbConfigDropDown();
    void cmbConfigChange();
    void btnNewCfgClick();
    void cmbConfigExit();
    void cmbConfigKeyPress(char key);
    void btnDelCfgClick();

    void LoadDat();
    void SaveDat();
    void SetFVars();
    void DelCfgRec(int p);

    void LoadFileInfo();
    void LoadGameInfo();
    void InitGameMod();
    void SaveFileInfo();
    void DelGameInfo();

    // Entry i of ModCmds; empty where the list has none.
    std::string ModCommand(int i) const;

    // What the start window asks of this window; choices pass by position. OpenOnChoices shows this window
    // in the start window's place, on its Setup tab with those choices. ChooseConfig loads the
    // configuration, ChooseGame the game with its first modification, ChooseModification puts the
    // modification's command into the command field.
    void OpenOnChoices(int config, int game, int modification);
    void ChooseConfig(int position);
    void ChooseGame(int position);
    void ChooseModification(int position);
    tk::ListEntries Modifications() const;
    std::string GameDirectory() const;
    std::string QuakeSpyProgram() const;
    // The start window's choices with the game's directory and command, the options, and the Glide
    // settings with the values that saved holds.
    output::LaunchChoices LaunchAsChosen(bool passThrough, int game, const store::TCfgRecord& saved) const;
    // Each game of the list with its folder as the catalogue holds it.
    std::vector<output::GameFolder> FoldersOfGames() const;
    // The configuration as a save would store it.
    store::TCfgRecord RecordOfControls() const;

    // What the scripts and batch files carry, as the controls show it.
    output::WalkSettings WalkSettingsOfControls() const;

    void SetEnvVars(const std::vector<output::GlideVariable>& variables);
    // The walks write every game's files as planned from the catalogue and the controls; the game list's
    // selection stays as it is. A game's file that cannot be written stops only that game: the files left
    // unwritten are given back, for the caller to tell in one message.
    [[nodiscard]] std::vector<output::UnwrittenFile> SaveCfg();
    [[nodiscard]] std::vector<output::UnwrittenFile> SaveBat();
    // SaveCfg and SaveBat from one plan.
    [[nodiscard]] std::vector<output::UnwrittenFile> SaveCfgAndBat();

    void chbGammaClick();
    void chbWaterClick();
    void chbMirrorsClick();
    void edtCmdChange();

    // Games and modifications: choosing, adding and removing them, their directory and command, browsing.
    void cmbGameChange();
    void cmbGameExit();
    void GamePopupPopup();
    void NewGameMenuClick();
    void DelGameMenuClick();
    void cmbModChange();
    void cmbModExit();
    void ModPopupPopup();
    void NewModMenuClick();
    void DelModMenuClick();
    void edtCmdExit();
    void edtWdirExit();
    void btnQdirClic();
    void btnQspyClick();
    void edtQSpyappExit();
    // Ends what is still open in the Files group, before anything else saves or reads the catalogue: a
    // name entry ends as leaving its list ends it (a refusal there stops the caller), one still open after
    // the focus was abandoned is dropped, and a modification whose name was accepted takes the command
    // field's text as its command and is saved.
    void EndGameEdits();

    SharedValues& shared;
    TdlgStart& dlgStart;

    tk::OpenFileRequest dlgQdir;
    tk::MenuItem* NewGameMenu;
    tk::MenuItem* DelGameMenu;
    tk::MenuItem* NewModMenu;
    tk::MenuItem* DelModMenu;
#define TFORMMAIN_DECLARE(Type, name) Type* name = nullptr;
    TFORMMAIN_CONTROLS(TFORMMAIN_DECLARE)
#undef TFORMMAIN_DECLARE

private:
    // The game catalogue in the program directory.
    std::string CataloguePath() const;
    // The settings a launch takes from the controls: the options, and the Glide settings with the values
    // that saved holds.
    output::SystemOptions SystemOptionsOfControls() const;
    output::GlideSettings GlideSettingsOfLaunch(const store::TCfgRecord& saved) const;
    void BindControls();
    void WireHandlers();
    void ReturnToStart();
    void SetOptionValue(const std::string& control, std::int32_t value);
    void ShowRecord(const store::TCfgRecord& record);
    void FillRecord(store::TCfgRecord& record) const;

    void EndConfigEntry();
    void DropConfigEntry();
    int configBeforeEntry_ = -1; // the configuration selected when New config opened the name entry

    std::optional<std::vector<std::string>> LoadCatalogue();
    void ReportGamesNotListed(const std::vector<std::string>& lines) const;
    void ChangeCatalogue(const store::LinesChange& change) const;
    // LoadFileInfo, LoadGameInfo and InitGameMod on catalogue lines read already.
    void ShowGameList(const std::vector<std::string>& lines);
    void ShowGame(const std::vector<std::string>& lines);
    void RestoreGameMod(const std::vector<std::string>& lines);
    output::GlideSettings GlideSettingsOfControls() const;
    output::GameSettings GameSettingsOfControls() const;
    output::QuakeWorldSettings QuakeWorldSettingsOfControls() const;
    using GameFilesWriting = std::function<void(const output::GameFilesPlan&, store::FileRewrites&,
                                                std::vector<output::UnwrittenFile>&)>;
    std::vector<output::UnwrittenFile> WalkGames(const GameFilesWriting& write);

    void LoadChosenGame();
    void DropGameAdd();
    void DropModAdd();
    void CompletePendingAdd();
    void RefuseNumberLine(tk::Control& field, const std::string& text, const char* as);
    [[noreturn]] void RefuseText(tk::Control& field, const std::string& message);
    int gameAtAdd_ = -1; // the game selected when the open game or modification add started
};
