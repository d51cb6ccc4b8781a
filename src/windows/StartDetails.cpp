// SPDX-License-Identifier: GPL-3.0-or-later
// What the start window's choices would launch: shared by the launch and the launch details.
#include "output/LaunchDescription.h"
#include "store/TextFile.h"
#include "windows/LaunchDetails.h"
#include "windows/Start.h"
#include "windows/main.h"

output::LaunchChoices TdlgStart::ChoicesOfLaunch(const store::TCfgRecord& saved) const {
    const TformMain& f = *formMain;
    return {cmbLaunchConfig->ItemIndex() == kPassThroughConfig,
            cmbLaunchGame->ItemIndex(),
            f.edtWdir->Text(),
            f.edtCmd->Text(),
            f.SystemOptionsOfControls(),
            f.GlideSettingsOfLaunch(saved)};
}

// The walks load every game of the settings window's list from the catalogue.
output::LaunchSetting TdlgStart::SettingOfLaunch() const {
    const TformMain& f = *formMain;
    const auto catalogue = store::ReadTextFile(f.CataloguePath());
    return {cmbLaunchConfig->ItemIndex() >= 0,
            ChoicesOfLaunch(f.RecordOfControls()),
            shared.DatPath,
            catalogue ? output::GameFolders(*catalogue, f.cmbGame->Items())
                      : std::vector<output::GameFolder>(),
            f.WalkSettingsOfControls(),
            f.edtQSpyapp->Text()};
}

// Opening the details writes and changes nothing; the window shows what was found when it opened.
void TdlgStart::LaunchDetailsMenuClick() {
    launchDetailsWindow_ = std::make_unique<TformLaunchDetails>(output::DescribeLaunch(SettingOfLaunch()));
    launchDetailsWindow_->Show();
}
