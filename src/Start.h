/*
 * Declares the first window, which works on the same SharedValues as the settings window and
 * offers it the launch lists.
 */
#pragma once

#include "RunBtn.h"
#include "Shared.h"
#include "toolkit/Buttons.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"

// The start window: pick a configuration, a game and a modification, and launch.
class TformMain;

class TdlgStart : public tk::Form {
public:
    explicit TdlgStart(SharedValues& shared);

    void FormCreate();
    void cmbConfigInit();
    void SetActive();

    // A reference: the values have to outlive the window.
    SharedValues& shared;
    // Null until a settings window is set.
    TformMain* formMain = nullptr;

    tk::Image* Image1;
    tk::Button* btnDummy;
    tk::BitBtn* btnTools;
    tk::BitBtn* BitBtn1;
    tk::ComboBox* cmbLaunchConfig;
    tk::ComboBox* cmbLaunchGame;
    tk::ComboBox* cmbLaunchMod;
    TRunButton* rbtnLaunch;
    TRunButton* rbtnQSpy;
    tk::SpeedButton* sbtnClose;
};
