// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "output/CommandOptions.h"
#include "output/ConsoleScript.h"
#include "output/GameFiles.h"
#include "output/GlideVariables.h"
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

    // The game catalogue in the program directory.
    std::string CataloguePath() const;
    // Entry i of ModCmds; empty where the list has none.
    std::string ModCommand(int i) const;

    // The settings a launch takes from the controls: the options, and the Glide settings with the values
    // that saved holds; RecordOfControls is the configuration as a save would store it.
    output::SystemOptions SystemOptionsOfControls() const;
    output::GlideSettings GlideSettingsOfLaunch(const store::TCfgRecord& saved) const;
    store::TCfgRecord RecordOfControls() const;
    // What the scripts and batch files carry, as the controls show it.
    output::WalkSettings WalkSettingsOfControls() const;
    void SetEnvVars(const std::vector<output::GlideVariable>& variables);
    // The walks write every game's files as planned from the catalogue and the controls; the game list's
    // selection stays as it is.
    void SaveCfg();
    void SaveBat();
    // SaveCfg and SaveBat from one plan.
    void SaveCfgAndBat();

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

    tk::BitBtn* btnNewCfg;
    tk::ComboBox* cmbConfig;
    tk::BitBtn* btnDelCfg;
    tk::Button* btnDummy;
    tk::PageControl* PageControl1;
    tk::Button* btnOK;
    tk::Button* CancelBtn;
    tk::Button* btnDefault;
    tk::Button* HelpBtn;
    tk::OpenFileRequest dlgQdir;
    tk::PopupMenu* GamePopup;
    tk::MenuItem* NewGameMenu;
    tk::MenuItem* DelGameMenu;
    tk::PopupMenu* ModPopup;
    tk::MenuItem* NewModMenu;
    tk::MenuItem* DelModMenu;

    tk::TabSheet* tsSetup;
    tk::TabSheet* tsQuake;
    tk::TabSheet* tsOpenGL;
    tk::TabSheet* ts3Dfx;
    tk::TabSheet* tsDisc;

    tk::ComboBox* cmbGame;
    tk::Edit* edtWdir;
    tk::BitBtn* btnQdir;
    tk::ComboBox* cmbMod;
    tk::Edit* edtCmd;
    tk::Edit* edtQSpyapp;
    tk::BitBtn* btnQspy;
    tk::GroupBox* Screenbox;
    tk::ComboBox* cmbRes;
    tk::CheckBox* chbWin;
    tk::GroupBox* SystemBox;
    tk::Edit* edtMem;
    tk::CheckBox* chbSound;
    tk::CheckBox* chbCDaudio;
    tk::CheckBox* chbJoy;

    tk::CheckBox* chbShadows;
    tk::CheckBox* chbWater;
    tk::Edit* edtWater;
    tk::CheckBox* chbMirrors;
    tk::Edit* edtMirrors;
    tk::CheckBox* chbWeapon;
    tk::CheckBox* chbChair;
    tk::CheckBox* chbFmouse;
    tk::Edit* edtSens;
    tk::CheckBox* chbStatus;
    tk::RadioButton* rbtnlHUD;
    tk::RadioButton* rbtnrHUD;
    tk::Edit* edtPushLat;
    tk::Edit* edtRate;
    tk::CheckBox* chbPredict;

    tk::Edit* edtEnvRes;
    tk::Edit* edtPlayerRes;
    tk::CheckBox* chbBilinear;
    tk::CheckBox* chbMipmap;
    tk::CheckBox* chbLight;
    tk::CheckBox* chbPal;
    tk::CheckBox* chbZbuf;
    tk::CheckBox* chbVert;
    tk::CheckBox* chbGLfin;

    tk::ComboBox* cmbRefresh;
    tk::CheckBox* chbRSync;
    tk::CheckBox* chbGamma;
    tk::Edit* edtGamma;
    tk::CheckBox* chbLogo;
    tk::CheckBox* chbVsync;
    tk::CheckBox* chbTmap;
    tk::CheckBox* chbLens;
    tk::CheckBox* chbFastmem;
    tk::CheckBox* chbFastPCI;
    tk::ComboBox* cmbOverClk;

private:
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
    std::vector<std::string> ReadCatalogue() const;
    // LoadFileInfo, LoadGameInfo and InitGameMod on catalogue lines read already.
    void ShowGameList(const std::vector<std::string>& lines);
    void ShowGame(const std::vector<std::string>& lines);
    void RestoreGameMod(const std::vector<std::string>& lines);
    output::GlideSettings GlideSettingsOfControls() const;
    output::GameSettings GameSettingsOfControls() const;
    output::QuakeWorldSettings QuakeWorldSettingsOfControls() const;
    void WalkGames(const std::function<void(const output::GameFilesPlan&)>& write);

    void LoadChosenGame();
    void DropGameAdd();
    void DropModAdd();
    void CompletePendingAdd();
    void RefuseNumberLine(tk::Control& field, const std::string& text, const char* as);
    [[noreturn]] void RefuseText(tk::Control& field, const std::string& message);
    int gameAtAdd_ = -1; // the game selected when the open game or modification add started
};
