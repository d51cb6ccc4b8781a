// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window's list of configurations: switching between them, adding one by typing its name
// into the list, and deleting one. The shown values are saved before another configuration is loaded.
#include "windows/Start.h"
#include "windows/main.h"

// Opening the list saves the shown values into the configuration still selected; nothing while a name
// entry is open, whose values are the new configuration's.
void TformMain::cmbConfigDropDown() {
    if (shared.AddingConfig || cmbConfig->ItemIndex() < 0)
        return;
    SaveDat();
}

// A chosen configuration is loaded and the focus leaves the list; a keystroke of a name entry loads
// nothing.
void TformMain::cmbConfigChange() {
    if (!shared.AddingConfig) {
        LoadDat();
        btnDummy->SetFocus();
    }
    EnableDelCfg();
    ApplyPassThroughView();
}

// The new configuration starts with the values shown now. While its name is typed the list selects
// nothing, so the keystrokes show every option and leave Delete config disabled.
void TformMain::btnNewCfgClick() {
    btnNewCfg->SetFocus(); // an entry still open ends here, before the new one opens
    SaveDat();
    PageControl1->SetTabVisible(*tsOpenGL, true);
    PageControl1->SetTabVisible(*ts3Dfx, true);
    configBeforeEntry_ = cmbConfig->ItemIndex();
    shared.AddingConfig = true;
    cmbConfig->SetEditable(true);
    cmbConfig->SetItemIndex(-1); // empties the text
    cmbConfig->SetFocus();
}

void TformMain::cmbConfigExit() {
    if (shared.AddingConfig)
        EndConfigEntry();
    shared.AddingConfig = false;
    ApplyPassThroughView();
    EnableDelCfg();
}

// A typed name becomes the last configuration, selected, with the values shown and nothing reloaded. With
// nothing typed, the configuration selected before New config is selected again: the values shown are
// still its own, so nothing can be saved under another configuration's name.
void TformMain::EndConfigEntry() {
    const std::string name = cmbConfig->Text();
    if (!name.empty())
        cmbConfig->Add(name);
    cmbConfig->SetEditable(false);
    cmbConfig->SetItemIndex(name.empty() ? configBeforeEntry_ : cmbConfig->Count() - 1);
}

// Nothing typed is taken: the configuration selected before New config is selected again.
void TformMain::DropConfigEntry() {
    cmbConfig->SetText("");
    cmbConfigExit();
}

// Enter ends a name entry on the resolution list. Where that list cannot take the focus (its page is not
// the active one, or the Screen group is hidden for the pass-through configuration) the focus goes to
// btnDummy instead, so that no hidden control holds it.
void TformMain::cmbConfigKeyPress(char key) {
    if (key != '\r')
        return;
    cmbRes->SetFocus();
    if (!cmbRes->CanFocus())
        btnDummy->SetFocus();
}

// No question is asked. The configuration that moves into the deleted one's place, or the one before it
// when the last was deleted, is selected, marked active and loaded.
void TformMain::btnDelCfgClick() {
    SaveDat();
    const int p = cmbConfig->ItemIndex();
    const int next = p == cmbConfig->Count() - 1 ? p - 1 : p;
    DelCfgRec(p);
    dlgStart.SelectConfig(next);
    dlgStart.SetActive();
    dlgStart.cmbConfigInit();
    cmbConfig->SetItems(dlgStart.Configurations().items);
    cmbConfig->SetItemIndex(next);
    cmbConfigChange();
}

// The five built-in configurations cannot be deleted.
void TformMain::EnableDelCfg() {
    btnDelCfg->SetEnabled(cmbConfig->ItemIndex() >= kFirstUserConfig);
}
