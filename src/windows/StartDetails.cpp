// SPDX-License-Identifier: GPL-3.0-or-later
// What the start window's choices would launch: shared by the launch and the launch details.
#include "output/LaunchDescription.h"
#include "windows/LaunchDetails.h"
#include "windows/Start.h"
#include "windows/main.h"

output::LaunchChoices TdlgStart::ChoicesOfLaunch(const store::TCfgRecord& saved) const {
    return formMain->LaunchAsChosen(cmbLaunchConfig->ItemIndex() == kPassThroughConfig,
                                    cmbLaunchGame->ItemIndex(), saved);
}

output::LaunchSetting TdlgStart::SettingOfLaunch() const {
    const TformMain& f = *formMain;
    return {cmbLaunchConfig->ItemIndex() >= 0,
            ChoicesOfLaunch(f.RecordOfControls()),
            shared.DatPath,
            f.FoldersOfGames(),
            f.WalkSettingsOfControls(),
            f.QuakeSpyProgram()};
}

// Opening the details writes and changes nothing; the window shows what was found when it opened.
void TdlgStart::LaunchDetailsMenuClick() {
    launchDetailsWindow_ = std::make_unique<TformLaunchDetails>(output::DescribeLaunch(SettingOfLaunch()));
    launchDetailsWindow_->Show();
}
