// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Start.h"

#include "platform/CurrentDirectory.h"
#include "platform/Paths.h"
#include "store/DatFile.h"
#include "toolkit/Application.h"
#include "windows/LaunchDetails.h"
#include "windows/Layouts.h"
#include "windows/main.h"

namespace {
constexpr int kClientWidth = 299;
constexpr int kClientHeight = 264;
constexpr int kHelpContext = 1;
constexpr int kConfigWidth = 103;
constexpr int kGameWidth = 80;
constexpr int kModWidth = 105;

tk::Control& CreateRunButton(tk::Form& form, const tk::ControlRow& row, tk::Handle* parent) {
    auto& button = form.Create<TRunButton>(row.name, parent);
    button.SetGlyph(row.picture);
    return button;
}
} // namespace

TdlgStart::TdlgStart(SharedValues& shared) : tk::Form("dlgStart", tk::BorderStyle::None), shared(shared) {
    SetCaption("Dialog");
    SetClientSize(kClientWidth, kClientHeight);
    SetHelpContext(kHelpContext);
    tk::BuildLayout(*this, StartLayout(), CreateRunButton);
    Bind(Image1, "Image1");
    Image1->SetMovesWindow(); // the window has no title bar
    Bind(btnDummy, "btnDummy");
    Bind(btnTools, "btnTools");
    Bind(BitBtn1, "BitBtn1");
    Bind(cmbLaunchConfig, "cmbLaunchConfig");
    Bind(cmbLaunchGame, "cmbLaunchGame");
    Bind(cmbLaunchMod, "cmbLaunchMod");
    Bind(rbtnLaunch, "rbtnLaunch");
    Bind(rbtnQSpy, "rbtnQSpy");
    Bind(sbtnClose, "sbtnClose");
    Bind(StartPopup, "StartPopup");
    LaunchDetailsMenu = StartPopup->Item("LaunchDetailsMenu");
    WireHandlers();
    tk::Application::Instance().RunHandler([this] { FormCreate(); });
}

void TdlgStart::WireHandlers() {
    for (TRunButton* button : {rbtnLaunch, rbtnQSpy})
        button->OnCloseProgram = [this] { CloseProgram(); };
    OnActivate = [this] { FormActivate(); };
    OnClose = [this] { FormClose(); };
    for (tk::BitBtn* tools : {btnTools, BitBtn1})
        tools->OnClick = [this] { btnToolsClick(); };
    for (tk::ComboBox* list : {cmbLaunchConfig, cmbLaunchGame}) {
        list->OnChange = [this, list] { cmbLaunchConfigChange(*list); };
        list->OnExit = [this] { cmbLaunchConfigExit(); };
    }
    cmbLaunchMod->OnChange = [this] { cmbLaunchModChange(); };
    rbtnLaunch->OnClick = [this] { rbtnLaunchClick(); };
    rbtnQSpy->OnClick = [this] { rbtnQSpyClick(); };
    sbtnClose->OnClick = [this] { sbtnCloseClick(); };
    LaunchDetailsMenu->OnClick = [this] { LaunchDetailsMenuClick(); };
}

TdlgStart::~TdlgStart() = default;

void TdlgStart::AdoptSettingsWindow(std::unique_ptr<TformMain> settings) {
    settingsWindow_ = std::move(settings);
    formMain = settingsWindow_.get();
}

void TdlgStart::CloseProgram() {
    if (formMain != nullptr)
        formMain->Close();
    settingsWindow_.reset();
    formMain = nullptr;
    Close();
}

void TdlgStart::FormCreate() {
    auto& application = tk::Application::Instance();
    const auto directory = platform::CurrentDirectory();
    if (!directory) {
        application.ShowPlainMessage("Invalid dir!");
        return;
    }
    shared.AppDir = platform::WithTrailingSeparator(*directory);
    shared.DatPath = shared.AppDir + "Tarvo.dat";
    application.SetHelpFile(shared.AppDir + "Tarvo.hlp");
    SetHelpFile(shared.AppDir + "Tarvo.hlp");
    cmbConfigInit();
    shared.AddingConfig = false;
    // The user learns of a damaged data file once, at start-up, as of a file that failed to read.
    if (!dataFileDamage_.empty())
        application.HandleException(std::runtime_error(dataFileDamage_));
}

void TdlgStart::FormActivate() {
    CenterCombos();
    btnDummy->SetFocus();
}

// The start window stays hidden while the settings window is open, as the tools buttons left it.
void TdlgStart::ComeForward() {
    tk::Form& shown = formMain != nullptr && formMain->Visible() ? static_cast<tk::Form&>(*formMain) : *this;
    shown.BringToFront();
}

// Closing the main window ends the program; nothing more is done here.
void TdlgStart::FormClose() {}

// The entries are display copies, widened with blanks in pairs until they are wide enough in the window's
// own font, so that each name stands in the middle of its list. Wide-enough entries stay as they are.
void TdlgStart::CenterCombos() {
    const std::pair<tk::ComboBox*, int> lists[] = {
        {cmbLaunchConfig, kConfigWidth}, {cmbLaunchGame, kGameWidth}, {cmbLaunchMod, kModWidth}};
    for (const auto& [list, threshold] : lists) {
        const int selected = list->ItemIndex();
        for (int i = 0; i < list->Count(); ++i) {
            std::string text = list->Item(i);
            while (TextWidth(text) < threshold)
                text = " " + text + " ";
            list->SetItem(i, text);
        }
        list->SetItemIndex(selected);
    }
}

// A file that ends in a cut-short record lists its whole records, which can be used and saved.
void TdlgStart::cmbConfigInit() {
    cmbLaunchConfig->Clear();
    shared.Unread.Load(shared.DatPath, [this] {
        const store::ConfigList list = store::ReadConfigList(shared.DatPath);
        cmbLaunchConfig->SetItems(list.names);
        cmbLaunchConfig->SetItemIndex(list.selected);
        dataFileDamage_ = list.damage;
    });
}

void TdlgStart::SetActive() {
    shared.Unread.RefuseSaveIfUnread(shared.DatPath);
    store::SetActiveMarks(shared.DatPath, cmbLaunchConfig->ItemIndex());
}
