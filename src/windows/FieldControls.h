// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/CfgRecord.h"

#include <array>
#include <stdexcept>
#include <string>

// The settings window's control that shows a field of the configuration record.
struct FieldControl {
    store::CfgField field;
    const char* control;
};

// The option fields, from the resolution item on, in record order, each with the control that shows it:
// a list for an integer, a check box for a flag (the left-hand HUD button for the HUD side), an edit for a
// text.
inline constexpr std::array kFieldControls{
    FieldControl{store::CfgField::Res, "cmbRes"},
    FieldControl{store::CfgField::Win, "chbWin"},
    FieldControl{store::CfgField::Mem, "edtMem"},
    FieldControl{store::CfgField::Sound, "chbSound"},
    FieldControl{store::CfgField::CDaudio, "chbCDaudio"},
    FieldControl{store::CfgField::Joy, "chbJoy"},
    FieldControl{store::CfgField::Shadows, "chbShadows"},
    FieldControl{store::CfgField::Water, "chbWater"},
    FieldControl{store::CfgField::WaterAlpha, "edtWater"},
    FieldControl{store::CfgField::Mirrors, "chbMirrors"},
    FieldControl{store::CfgField::MirrorAlpha, "edtMirrors"},
    FieldControl{store::CfgField::Weapon, "chbWeapon"},
    FieldControl{store::CfgField::Chair, "chbChair"},
    FieldControl{store::CfgField::Fmouse, "chbFmouse"},
    FieldControl{store::CfgField::Sens, "edtSens"},
    FieldControl{store::CfgField::Status, "chbStatus"},
    FieldControl{store::CfgField::Hud, "rbtnlHUD"},
    FieldControl{store::CfgField::PushLat, "edtPushLat"},
    FieldControl{store::CfgField::Rate, "edtRate"},
    FieldControl{store::CfgField::Predict, "chbPredict"},
    FieldControl{store::CfgField::EnvRes, "edtEnvRes"},
    FieldControl{store::CfgField::PlayerRes, "edtPlayerRes"},
    FieldControl{store::CfgField::Bilinear, "chbBilinear"},
    FieldControl{store::CfgField::Mipmap, "chbMipmap"},
    FieldControl{store::CfgField::Light, "chbLight"},
    FieldControl{store::CfgField::Pal, "chbPal"},
    FieldControl{store::CfgField::Zbuf, "chbZbuf"},
    FieldControl{store::CfgField::Vert, "chbVert"},
    FieldControl{store::CfgField::GLfin, "chbGLfin"},
    FieldControl{store::CfgField::Refresh, "cmbRefresh"},
    FieldControl{store::CfgField::RSync, "chbRSync"},
    FieldControl{store::CfgField::Gamma, "chbGamma"},
    FieldControl{store::CfgField::GammaValue, "edtGamma"},
    FieldControl{store::CfgField::Logo, "chbLogo"},
    FieldControl{store::CfgField::Vsync, "chbVsync"},
    FieldControl{store::CfgField::Tmap, "chbTmap"},
    FieldControl{store::CfgField::Lens, "chbLens"},
    FieldControl{store::CfgField::Fastmem, "chbFastmem"},
    FieldControl{store::CfgField::FastPCI, "chbFastPCI"},
    FieldControl{store::CfgField::OverClk, "cmbOverClk"},
};

static_assert(kFieldControls.front().field == store::CfgField::Res &&
              kFieldControls.back().field == store::CfgField::OverClk);

// The control that shows field; throws for a field that no control shows.
inline const char* ControlOf(store::CfgField field) {
    for (const FieldControl& row : kFieldControls)
        if (row.field == field)
            return row.control;
    throw std::logic_error("no control shows configuration field " + std::to_string(int(field)));
}
