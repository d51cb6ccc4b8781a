#pragma once

#include "output/CommandOptions.h"
#include "output/ConsoleScript.h"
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
    SystemOptions SystemOptionsOfControls() const;
    GlideSettings GlideSettingsOfLaunch(const TCfgRecord& saved) const;
    TCfgRecord RecordOfControls() const;
    void SetEnvVars();
    void WriteBat(std::vector<std::string>& F);
    void RemOldCfg();
    void SaveCfg();
    void SaveBat();

    void chbGammaClick();
    void chbWaterClick();
    void chbMirrorsClick();
    void edtCmdChange();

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
    void ShowRecord(const TCfgRecord& record);
    void FillRecord(TCfgRecord& record) const;
    std::optional<std::vector<std::string>> LoadCatalogue();
    std::vector<std::string> ReadCatalogue() const;
    GlideSettings GlideSettingsOfControls() const;
    GameSettings GameSettingsOfControls() const;
    QuakeWorldSettings QuakeWorldSettingsOfControls() const;
    void WalkGames(const std::function<void(int position)>& write);
    void SaveGameCfg(int position);
    void SaveGameBat(int position);
    void WriteShellScript(int position);
    void ReportUnwritable(const std::string& kind);
};
