// SPDX-License-Identifier: GPL-3.0-or-later
// What the settings window does and tells for the start window, whose lists follow this window's by
// position.
#include "store/TextFile.h"
#include "windows/Start.h"
#include "windows/main.h"

void TformMain::OpenOnChoices(int config, int game, int modification) {
    PageControl1->SetActivePage(*tsSetup);
    ChooseConfig(config);
    EnableDelCfg();
    ChooseGame(game);
    if (modification >= 0)
        ChooseModification(modification);
    ApplyPassThroughView();
    Show();
    dlgStart.Hide();
    cmbGame->SetFocus();
}

void TformMain::ChooseConfig(int position) {
    cmbConfig->SetItemIndex(position);
    LoadDat();
}

void TformMain::ChooseGame(int position) {
    cmbGame->SetItemIndex(position);
    LoadGameInfo();
}

// Setting the command field applies the command-field rule.
void TformMain::ChooseModification(int position) {
    cmbMod->SetItemIndex(position);
    edtCmd->SetText(ModCommand(position));
}

tk::ListEntries TformMain::Modifications() const {
    return cmbMod->Entries();
}

std::string TformMain::GameDirectory() const {
    return edtWdir->Text();
}

std::string TformMain::QuakeSpyProgram() const {
    return edtQSpyapp->Text();
}

output::LaunchChoices TformMain::LaunchAsChosen(bool passThrough, int game,
                                                const store::TCfgRecord& saved) const {
    return {passThrough,
            game,
            edtWdir->Text(),
            edtCmd->Text(),
            SystemOptionsOfControls(),
            GlideSettingsOfLaunch(saved)};
}

// The games as the walks plan them, from the catalogue.
std::vector<output::GameFolder> TformMain::FoldersOfGames() const {
    const auto catalogue = store::ReadTextFile(CataloguePath());
    return catalogue ? output::GameFolders(*catalogue, cmbGame->Items()) : std::vector<output::GameFolder>();
}
