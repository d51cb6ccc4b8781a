// SPDX-License-Identifier: GPL-3.0-or-later
// The start window's lists and tools buttons: every choice drives the settings window, by position.
#include "windows/Start.h"
#include "windows/main.h"

// Needs formMain, which is null until AdoptSettingsWindow and again after CloseProgram; the other
// handlers here that use it rely on the same.
void TdlgStart::btnToolsClick() {
    formMain->OpenOnChoices(cmbLaunchConfig->ItemIndex(), cmbLaunchGame->ItemIndex(),
                            cmbLaunchMod->ItemIndex());
}

// Serves both the configuration and the game list. A new configuration is applied before the game
// is chosen; a new game leaves the configuration alone.
void TdlgStart::cmbLaunchConfigChange(tk::ComboBox& sender) {
    TformMain& f = *formMain;
    btnDummy->SetFocus();
    if (&sender == cmbLaunchConfig)
        f.ChooseConfig(cmbLaunchConfig->ItemIndex());
    // The old entries belong to the previous game, so the list is refilled only after ChooseGame,
    // from what the settings window then holds.
    cmbLaunchMod->Clear();
    f.ChooseGame(cmbLaunchGame->ItemIndex());
    cmbLaunchMod->SetEntries(f.Modifications());
    // The new entries have not been widened yet. Those of the other lists that are already wide
    // enough stay unchanged.
    CenterCombos();
    f.SaveFileInfo();
}

// Stores the selected position in the data file, unless a failed load left that file unread:
// SetActive then refuses before writing.
void TdlgStart::cmbLaunchConfigExit() {
    SetActive();
}

tk::ListEntries TdlgStart::Configurations() const {
    return cmbLaunchConfig->Entries();
}

void TdlgStart::ShowChoices(const tk::ListEntries& configs, const tk::ListEntries& games,
                            const tk::ListEntries& modifications) {
    cmbLaunchConfig->SetEntries(configs);
    ShowGames(games);
    ShowModifications(modifications);
}

void TdlgStart::ShowGames(const tk::ListEntries& games) {
    cmbLaunchGame->SetEntries(games);
}

void TdlgStart::ShowModifications(const tk::ListEntries& modifications) {
    cmbLaunchMod->SetEntries(modifications);
}

void TdlgStart::SelectConfig(int position) {
    cmbLaunchConfig->SetItemIndex(position);
}

void TdlgStart::SelectGame(int position) {
    cmbLaunchGame->SetItemIndex(position);
}

void TdlgStart::cmbLaunchModChange() {
    TformMain& f = *formMain;
    btnDummy->SetFocus();
    const int i = cmbLaunchMod->ItemIndex();
    f.ChooseModification(i);
    shared.GameDir = f.GameDirectory();
    shared.GameCmd = f.ModCommand(i);
    // Joined with no separator added: "/q/" and "run" give "/q/run". A launch replaces GameDir and
    // LaunchLine from its plan, while sbtnCloseClick saves only when GameDir and GameCmd are both
    // filled.
    shared.LaunchLine = shared.GameDir + shared.GameCmd;
    f.SaveFileInfo();
}
