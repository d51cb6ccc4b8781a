// SPDX-License-Identifier: GPL-3.0-or-later
// The start window's lists and tools buttons: every choice drives the settings window, by position.
#include "windows/Start.h"
#include "windows/main.h"

void TdlgStart::btnToolsClick() {
    TformMain& f = *formMain;
    f.PageControl1->SetActivePage(*f.tsSetup);
    f.cmbConfig->SetItemIndex(cmbLaunchConfig->ItemIndex());
    f.LoadDat();
    f.EnableDelCfg();
    f.cmbGame->SetItemIndex(cmbLaunchGame->ItemIndex());
    f.LoadGameInfo();
    const int i = cmbLaunchMod->ItemIndex();
    if (i >= 0) {
        f.cmbMod->SetItemIndex(i);
        f.edtCmd->SetText(f.ModCommand(i));
    }
    f.ApplyPassThroughView();
    f.Show();
    Hide();
    f.cmbGame->SetFocus();
}

void TdlgStart::cmbLaunchConfigChange(tk::ComboBox& sender) {
    TformMain& f = *formMain;
    btnDummy->SetFocus();
    if (&sender == cmbLaunchConfig) {
        f.cmbConfig->SetItemIndex(cmbLaunchConfig->ItemIndex());
        f.LoadDat();
    }
    cmbLaunchMod->Clear();
    f.cmbGame->SetItemIndex(cmbLaunchGame->ItemIndex());
    f.LoadGameInfo();
    cmbLaunchMod->SetItems(f.cmbMod->Items());
    cmbLaunchMod->SetItemIndex(f.cmbMod->ItemIndex());
    CenterCombos();
    f.SaveFileInfo();
}

void TdlgStart::cmbLaunchConfigExit() {
    SetActive();
}

void TdlgStart::cmbLaunchModChange() {
    TformMain& f = *formMain;
    btnDummy->SetFocus();
    const int i = cmbLaunchMod->ItemIndex();
    f.cmbMod->SetItemIndex(i);
    f.edtCmd->SetText(f.ModCommand(i));
    shared.GameDir = f.edtWdir->Text();
    shared.GameCmd = f.ModCommand(i);
    shared.LaunchLine = shared.GameDir + shared.GameCmd;
    f.SaveFileInfo();
}
