// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Layouts.h"

#include <array>

using tk::Kind;

namespace {
const tk::FontSpec kListFont{"Arial", 15, true, false};

const std::array kStart{
    tk::ControlSpec{Kind::Image, "Image1", "", 0, 0, 299, 264, "", "", 0, nullptr, "start-background",
                    "StartPopup"},
    tk::ControlSpec{Kind::Button, "btnDummy", "", 234, 216, 0, 0, "btnDummy", "", tk::kNoTabStop},
    tk::ControlSpec{Kind::BitBtn, "btnTools", "", 20, 15, 27, 27, "", "", 0, nullptr, "tools"},
    tk::ControlSpec{Kind::ComboBox, "cmbLaunchConfig", "", 61, 55, 172, -1, "", "", 0, &kListFont},
    tk::ControlSpec{Kind::ComboBox, "cmbLaunchMod", "", 84, 131, 129, -1, "Normal Game|Catch The Flag"},
    tk::ControlSpec{Kind::ComboBox, "cmbLaunchGame", "", 77, 93, 140, -1, "", "", 0, &kListFont},
    tk::ControlSpec{Kind::BitBtn, "BitBtn1", "", 254, 15, 27, 27, "", "", 0, nullptr, "tools"},
    tk::ControlSpec{Kind::Custom, "rbtnLaunch", "", 102, 164, 94, 20, "", "", 0, nullptr, "launch"},
    tk::ControlSpec{Kind::Custom, "rbtnQSpy", "", 93, 195, 110, 20, "", "", 0, nullptr, "quakespy"},
    tk::ControlSpec{Kind::SpeedButton, "sbtnClose", "", 112, 236, 72, 20, "", "", 0, nullptr, "close"},
    tk::ControlSpec{Kind::PopupMenu, "StartPopup"},
    tk::ControlSpec{Kind::MenuItem, "LaunchDetailsMenu", "StartPopup", 0, 0, -1, -1, "Launch details…"},
};
} // namespace

std::span<const tk::ControlSpec> StartLayout() {
    return kStart;
}
