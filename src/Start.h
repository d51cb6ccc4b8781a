#pragma once

#include "RunBtn.h"
#include "toolkit/Buttons.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"

// The start window: pick a configuration, a game and a modification, and launch.
class TdlgStart : public tk::Form {
public:
    TdlgStart();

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
