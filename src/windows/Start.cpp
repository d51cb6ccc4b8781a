#include "windows/Start.h"

#include "platform/CurrentDirectory.h"
#include "platform/Paths.h"
#include "store/DatFile.h"
#include "toolkit/Application.h"
#include "windows/Layouts.h"
#include "windows/main.h"

namespace {
constexpr int kClientWidth = 299;
constexpr int kClientHeight = 264;
constexpr int kHelpContext = 1;

tk::Control& CreateRunButton(tk::Form& form, const tk::ControlSpec& spec, QWidget* parent) {
    auto& button = form.Create<TRunButton>(spec.name, parent);
    button.SetGlyph(spec.picture);
    return button;
}
} // namespace

TdlgStart::TdlgStart(SharedValues& shared) : tk::Form("dlgStart", tk::BorderStyle::None), shared(shared) {
    SetCaption("Dialog");
    SetClientSize(kClientWidth, kClientHeight);
    SetHelpContext(kHelpContext);
    tk::BuildLayout(*this, StartLayout(), CreateRunButton);
    Bind(Image1, "Image1");
    Bind(btnDummy, "btnDummy");
    Bind(btnTools, "btnTools");
    Bind(BitBtn1, "BitBtn1");
    Bind(cmbLaunchConfig, "cmbLaunchConfig");
    Bind(cmbLaunchGame, "cmbLaunchGame");
    Bind(cmbLaunchMod, "cmbLaunchMod");
    Bind(rbtnLaunch, "rbtnLaunch");
    Bind(rbtnQSpy, "rbtnQSpy");
    Bind(sbtnClose, "sbtnClose");
    for (TRunButton* button : {rbtnLaunch, rbtnQSpy})
        button->OnCloseProgram = [this] { CloseProgram(); };
    tk::Application::Instance().RunHandler([this] { FormCreate(); });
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
}

void TdlgStart::cmbConfigInit() {
    cmbLaunchConfig->Clear();
    shared.Unread.Load(shared.DatPath, [this] {
        const store::ConfigList list = store::ReadConfigList(shared.DatPath);
        cmbLaunchConfig->SetItems(list.names);
        cmbLaunchConfig->SetItemIndex(list.selected);
    });
}

void TdlgStart::SetActive() {
    shared.Unread.RefuseSaveIfUnread(shared.DatPath);
    store::SetActiveMarks(shared.DatPath, cmbLaunchConfig->ItemIndex());
}
