/*
 * Builds the start window from the entries of StartLayout and then looks its controls up by name,
 * so that other code reaches them through typed members.
 */
#include "Start.h"

#include "Layouts.h"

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

TdlgStart::TdlgStart() : tk::Form("dlgStart", tk::BorderStyle::None) {
    SetCaption("Dialog");
    SetClientSize(kClientWidth, kClientHeight);
    SetHelpContext(kHelpContext);
    // BuildLayout is given CreateRunButton, so that run buttons are made as TRunButton with their
    // glyph set. The Get calls below need the controls that this call creates.
    tk::BuildLayout(*this, StartLayout(), CreateRunButton);
    Image1 = &Get<tk::Image>("Image1");
    btnDummy = &Get<tk::Button>("btnDummy");
    btnTools = &Get<tk::BitBtn>("btnTools");
    BitBtn1 = &Get<tk::BitBtn>("BitBtn1");
    cmbLaunchConfig = &Get<tk::ComboBox>("cmbLaunchConfig");
    cmbLaunchGame = &Get<tk::ComboBox>("cmbLaunchGame");
    cmbLaunchMod = &Get<tk::ComboBox>("cmbLaunchMod");
    rbtnLaunch = &Get<TRunButton>("rbtnLaunch");
    rbtnQSpy = &Get<TRunButton>("rbtnQSpy");
    sbtnClose = &Get<tk::SpeedButton>("sbtnClose");
}
