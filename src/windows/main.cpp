// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/main.h"

#include "platform/BrowseFolder.h"
#include "toolkit/Application.h"
#include "windows/Layouts.h"
#include "windows/MainDefaults.h"
#include "windows/Start.h"

namespace {
constexpr int kClientWidth = 326;
constexpr int kClientHeight = 308;
} // namespace

TformMain::TformMain(SharedValues& shared, TdlgStart& dlgStart)
    : tk::Form("formMain", tk::BorderStyle::Single), shared(shared), dlgStart(dlgStart) {
    SetCaption(" Tarvo V1.1");
    SetClientSize(kClientWidth, kClientHeight);
    SetIcon("icon");
    tk::BuildLayout(*this, MainLayout());
    BindControls();
    edtWdir->ShowAsPath();
    dlgQdir.filter = "Executable files|*.exe|All files|*.*";
    dlgQdir.initialDir = platform::FirstBrowseFolder();
    dlgQdir.executablesInFirstFilter = platform::ExecutablesByPermission();
    WireHandlers();
    tk::Application::Instance().RunHandler([this] { FormCreate(); });
}

void TformMain::WireHandlers() {
    OnClose = [this] { FormClose(); };
    btnOK->OnClick = [this] { btnOKClick(); };
    CancelBtn->OnClick = [this] { CancelBtnClick(); };
    btnDefault->OnClick = [this] { btnDefaultClick(); };
    HelpBtn->OnClick = [this] { HelpBtnClick(); };
    PageControl1->OnChange = [this] { PageControl1Change(); };
    cmbRes->OnChange = [this] { cmbResChange(); };

    cmbConfig->SetMaxTextBytes(
        std::size_t(store::FieldOf(store::CfgField::Name).width)); // a typed name is stored whole
    cmbConfig->OnDropDown = [this] { cmbConfigDropDown(); };
    cmbConfig->OnChange = [this] { cmbConfigChange(); };
    cmbConfig->OnExit = [this] { cmbConfigExit(); };
    cmbConfig->OnKeyPress = [this](char key) { cmbConfigKeyPress(key); };
    btnNewCfg->OnClick = [this] { btnNewCfgClick(); };
    btnDelCfg->OnClick = [this] { btnDelCfgClick(); };

    chbGamma->OnClick = [this] { chbGammaClick(); };
    chbWater->OnClick = [this] { chbWaterClick(); };
    chbMirrors->OnClick = [this] { chbMirrorsClick(); };
    edtCmd->SetChangeOnEverySet(true);
    edtCmd->OnChange = [this] { edtCmdChange(); };

    cmbGame->OnChange = [this] { cmbGameChange(); };
    cmbGame->OnExit = [this] { cmbGameExit(); };
    GamePopup->OnPopup = [this] { GamePopupPopup(); };
    NewGameMenu->OnClick = [this] { NewGameMenuClick(); };
    DelGameMenu->OnClick = [this] { DelGameMenuClick(); };
    cmbMod->OnChange = [this] { cmbModChange(); };
    cmbMod->OnExit = [this] { cmbModExit(); };
    ModPopup->OnPopup = [this] { ModPopupPopup(); };
    NewModMenu->OnClick = [this] { NewModMenuClick(); };
    DelModMenu->OnClick = [this] { DelModMenuClick(); };
    edtCmd->OnExit = [this] { edtCmdExit(); };
    edtWdir->OnExit = [this] { edtWdirExit(); };
    btnQdir->OnClick = [this] { btnQdirClic(); };
    btnQspy->OnClick = [this] { btnQspyClick(); };
    edtQSpyapp->OnExit = [this] { edtQSpyappExit(); };
}

void TformMain::FormCreate() {
    cmbRes->SetItemIndex(0);
    cmbRefresh->SetItemIndex(0);
    cmbOverClk->SetItemIndex(0);
    cmbConfig->SetEntries(dlgStart.Configurations());
    shared.ModCmds.clear();
    cmbGame->Clear();
    // LoadFileInfo and InitGameMod share one read of the catalogue: nothing here writes it.
    const auto catalogue = LoadCatalogue();
    if (catalogue)
        ShowGameList(*catalogue);
    dlgStart.ShowGames(cmbGame->Entries());
    LoadDat();
    shared.AddingGame = false;
    shared.AddingMod = false;
    if (catalogue) {
        ReportGamesNotListed(*catalogue);
        RestoreGameMod(*catalogue);
    }
}

void TformMain::btnOKClick() {
    btnOK->SetFocus(); // an open name entry ends through its exit handler before anything is saved
    EndGameEdits();
    shared.AddingConfig = false;
    SaveDat();
    SaveFileInfo();
    dlgStart.ShowChoices(cmbConfig->Entries(), cmbGame->Entries(), cmbMod->Entries());
    dlgStart.SetActive();
    ReturnToStart();
}

// Undoes nothing: what the exit handlers stored stays stored, and the start window's lists stay as
// they were. A click here has moved the focus, as any click on a button does; Esc has not.
void TformMain::CancelBtnClick() {
    ReturnToStart();
}

// The close box only hides the window; it lives until the program ends.
void TformMain::FormClose() {
    ReturnToStart();
}

// Leaving the window ends no field: what was typed into the focused one and not yet saved goes, and an
// open name entry is dropped. A modification whose name was accepted is completed, so that ModCmds stays
// parallel to the list.
void TformMain::ReturnToStart() {
    AbandonFocus(*btnDummy);
    if (cmbConfig->Editable())
        DropConfigEntry();
    EndGameEdits();
    Hide();
    dlgStart.Show();
}

void TformMain::HelpBtnClick() {
    tk::Application::Instance().OpenHelp({0, "HelpContents1"});
}

// Default applies to the options of the OpenGL and 3Dfx tabs only.
void TformMain::PageControl1Change() {
    const tk::TabSheet* page = PageControl1->ActivePage();
    btnDefault->SetEnabled(page == tsOpenGL || page == ts3Dfx);
}

// Only the built-in configurations 0 to 3 have default values. Nothing is saved here.
void TformMain::btnDefaultClick() {
    const int p = cmbConfig->ItemIndex();
    if (p < 0 || p >= int(kDefaults.size()))
        return;
    for (std::size_t column = 0; column < kDefaultControls.size(); ++column)
        SetOptionValue(kDefaultControls[column], kDefaults[std::size_t(p)][column]);
}

// An edit takes the value as decimal text, a list as its position, a check box as its state.
void TformMain::SetOptionValue(const std::string& control, std::int32_t value) {
    if (auto* edit = dynamic_cast<tk::Edit*>(Find(control)))
        edit->SetText(std::to_string(value));
    else if (auto* list = dynamic_cast<tk::ComboBox*>(Find(control)))
        list->SetItemIndex(value);
    else
        Get<tk::CheckBox>(control).SetChecked(value != 0);
}

void TformMain::cmbResChange() {
    btnDummy->SetFocus();
}

void TformMain::ApplyPassThroughView() {
    const bool options = cmbConfig->ItemIndex() != kPassThroughConfig;
    Screenbox->SetVisible(options);
    SystemBox->SetVisible(options);
    for (tk::TabSheet* tab : {tsQuake, tsOpenGL, ts3Dfx})
        PageControl1->SetTabVisible(*tab, options);
}

void TformMain::chbGammaClick() {
    edtGamma->SetVisible(chbGamma->Checked());
}

void TformMain::chbWaterClick() {
    edtWater->SetVisible(chbWater->Checked());
}

void TformMain::chbMirrorsClick() {
    edtMirrors->SetVisible(chbMirrors->Checked());
}

// Every setting of the command field keeps the selected modification's command and the launch values
// in step with it.
void TformMain::edtCmdChange() {
    const int selected = cmbMod->ItemIndex();
    if (!shared.AddingMod && selected >= 0) {
        if (shared.ModCmds.size() <= std::size_t(selected))
            shared.ModCmds.resize(std::size_t(selected) + 1);
        shared.ModCmds[std::size_t(selected)] = edtCmd->Text();
    }
    shared.GameDir = edtWdir->Text();
    shared.GameCmd = edtCmd->Text();
    shared.LaunchLine = shared.GameDir + shared.GameCmd;
}

void TformMain::BindControls() {
#define TFORMMAIN_BIND(Type, name) Bind(name, #name);
    TFORMMAIN_CONTROLS(TFORMMAIN_BIND)
#undef TFORMMAIN_BIND
    NewGameMenu = GamePopup->Item("NewGameMenu");
    DelGameMenu = GamePopup->Item("DelGameMenu");
    NewModMenu = ModPopup->Item("NewModMenu");
    DelModMenu = ModPopup->Item("DelModMenu");
}
