#pragma once

#include "support/Program.h"
#include "support/UserInput.h"

// What the start window's tools button does: the settings window opens on its Setup tab with the
// start window's choices, and the start window hides.
inline bool OpenSettings(Program& program) {
    TformMain& f = *program.formMain;
    TdlgStart& start = *program.dlgStart;
    f.PageControl1->SetActivePage(*f.tsSetup);
    f.cmbConfig->SetItemIndex(start.cmbLaunchConfig->ItemIndex());
    f.LoadDat();
    f.btnDelCfg->SetEnabled(f.cmbConfig->ItemIndex() >= 5);
    f.cmbGame->SetItemIndex(start.cmbLaunchGame->ItemIndex());
    f.LoadGameInfo();
    if (const int mod = start.cmbLaunchMod->ItemIndex(); mod >= 0) {
        f.cmbMod->SetItemIndex(mod);
        f.edtCmd->SetText(program.shared.ModCmds.at(std::size_t(mod)));
    }
    f.ApplyPassThroughView();
    const bool shown = user::ShowActive(f);
    start.Hide();
    f.cmbGame->SetFocus();
    return shown;
}
