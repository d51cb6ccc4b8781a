#include "main.h"

#include "Layouts.h"

namespace {
constexpr int kClientWidth = 326;
constexpr int kClientHeight = 308;
} // namespace

TformMain::TformMain() : tk::Form("formMain", tk::BorderStyle::Single) {
    SetCaption(" Tarvo V1.1");
    SetClientSize(kClientWidth, kClientHeight);
    SetIcon("icon");
    tk::BuildLayout(*this, MainLayout());
    BindControls();
    dlgQdir.filter = "Executable files|*.exe|All files|*.*";
    dlgQdir.initialDir = "c:\\";
}

void TformMain::BindControls() {
    Bind(btnNewCfg, "btnNewCfg");
    Bind(cmbConfig, "cmbConfig");
    Bind(btnDelCfg, "btnDelCfg");
    Bind(btnDummy, "btnDummy");
    Bind(PageControl1, "PageControl1");
    Bind(btnOK, "btnOK");
    Bind(CancelBtn, "CancelBtn");
    Bind(btnDefault, "btnDefault");
    Bind(HelpBtn, "HelpBtn");
    Bind(GamePopup, "GamePopup");
    Bind(ModPopup, "ModPopup");
    Bind(tsSetup, "tsSetup");
    Bind(tsQuake, "tsQuake");
    Bind(tsOpenGL, "tsOpenGL");
    Bind(ts3Dfx, "ts3Dfx");
    Bind(tsDisc, "tsDisc");
    Bind(cmbGame, "cmbGame");
    Bind(edtWdir, "edtWdir");
    Bind(btnQdir, "btnQdir");
    Bind(cmbMod, "cmbMod");
    Bind(edtCmd, "edtCmd");
    Bind(edtQSpyapp, "edtQSpyapp");
    Bind(btnQspy, "btnQspy");
    Bind(Screenbox, "Screenbox");
    Bind(cmbRes, "cmbRes");
    Bind(chbWin, "chbWin");
    Bind(SystemBox, "SystemBox");
    Bind(edtMem, "edtMem");
    Bind(chbSound, "chbSound");
    Bind(chbCDaudio, "chbCDaudio");
    Bind(chbJoy, "chbJoy");
    Bind(chbShadows, "chbShadows");
    Bind(chbWater, "chbWater");
    Bind(edtWater, "edtWater");
    Bind(chbMirrors, "chbMirrors");
    Bind(edtMirrors, "edtMirrors");
    Bind(chbWeapon, "chbWeapon");
    Bind(chbChair, "chbChair");
    Bind(chbFmouse, "chbFmouse");
    Bind(edtSens, "edtSens");
    Bind(chbStatus, "chbStatus");
    Bind(rbtnlHUD, "rbtnlHUD");
    Bind(rbtnrHUD, "rbtnrHUD");
    Bind(edtPushLat, "edtPushLat");
    Bind(edtRate, "edtRate");
    Bind(chbPredict, "chbPredict");
    Bind(edtEnvRes, "edtEnvRes");
    Bind(edtPlayerRes, "edtPlayerRes");
    Bind(chbBilinear, "chbBilinear");
    Bind(chbMipmap, "chbMipmap");
    Bind(chbLight, "chbLight");
    Bind(chbPal, "chbPal");
    Bind(chbZbuf, "chbZbuf");
    Bind(chbVert, "chbVert");
    Bind(chbGLfin, "chbGLfin");
    Bind(cmbRefresh, "cmbRefresh");
    Bind(chbRSync, "chbRSync");
    Bind(chbGamma, "chbGamma");
    Bind(edtGamma, "edtGamma");
    Bind(chbLogo, "chbLogo");
    Bind(chbVsync, "chbVsync");
    Bind(chbTmap, "chbTmap");
    Bind(chbLens, "chbLens");
    Bind(chbFastmem, "chbFastmem");
    Bind(chbFastPCI, "chbFastPCI");
    Bind(cmbOverClk, "cmbOverClk");
    NewGameMenu = GamePopup->Item("NewGameMenu");
    DelGameMenu = GamePopup->Item("DelGameMenu");
    NewModMenu = ModPopup->Item("NewModMenu");
    DelModMenu = ModPopup->Item("DelModMenu");
}
