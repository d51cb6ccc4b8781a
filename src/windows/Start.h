// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Buttons.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/PopupMenu.h"
#include "windows/RunBtn.h"
#include "windows/Shared.h"

#include <memory>
#include <string>

// The start window: pick a configuration, a game and a modification, and launch.
class TformMain;
class TformLaunchDetails;
namespace output {
struct LaunchChoices;
struct LaunchSetting;
} // namespace output

class TdlgStart : public tk::Form {
public:
    explicit TdlgStart(SharedValues& shared);
    ~TdlgStart() override;

    // The settings window lives as long as this window, unless the program closes it first.
    void AdoptSettingsWindow(std::unique_ptr<TformMain> settings);
    // Closes and destroys the settings window, then closes this window, which ends the program.
    void CloseProgram();
    // What a later start in the same program folder asks for: the window the program shows now, the
    // settings window while it is open and else this one, comes to the front.
    void ComeForward();

    void FormCreate();
    void FormActivate();
    void FormClose();
    void CenterCombos();
    void cmbConfigInit();
    void SetActive();

    void btnToolsClick();
    void cmbLaunchConfigChange(tk::ComboBox& sender);
    void cmbLaunchConfigExit();
    void cmbLaunchModChange();
    void rbtnLaunchClick();
    void rbtnQSpyClick();
    void sbtnCloseClick();
    void LaunchDetailsMenuClick();
    // The launch details window last opened; nothing before the first.
    TformLaunchDetails* LaunchDetailsWindow() const { return launchDetailsWindow_.get(); }

    // What the settings window tells this window: the entries of its lists, and its choices by position.
    tk::ListEntries Configurations() const;
    void ShowChoices(const tk::ListEntries& configs, const tk::ListEntries& games,
                     const tk::ListEntries& modifications);
    void ShowGames(const tk::ListEntries& games);
    void ShowModifications(const tk::ListEntries& modifications);
    void SelectConfig(int position);
    void SelectGame(int position);

    // What a launch takes from both windows, with the Glide settings that saved holds.
    output::LaunchChoices ChoicesOfLaunch(const store::TCfgRecord& saved) const;
    // Everything a launch would meet, with the configuration as a save would store it.
    output::LaunchSetting SettingOfLaunch() const;

    SharedValues& shared;
    TformMain* formMain = nullptr;

    tk::Image* Image1;
    tk::Button* btnDummy;
    tk::BitBtn* btnTools;
    tk::BitBtn* BitBtn1;
    tk::ComboBox* cmbLaunchConfig;
    tk::ComboBox* cmbLaunchGame;
    tk::ComboBox* cmbLaunchMod;
    TRunButton* rbtnLaunch;
    TRunButton* rbtnQSpy;
    tk::SpeedButton* sbtnClose;
    tk::PopupMenu* StartPopup;
    tk::MenuItem* LaunchDetailsMenu;

private:
    void WireHandlers();

    std::unique_ptr<TformMain> settingsWindow_;
    std::unique_ptr<TformLaunchDetails> launchDetailsWindow_;
    std::string dataFileDamage_; // what the last read of the data file found damaged; empty when whole
};
