// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Layouts.h"

#include <array>

using tk::Kind;

namespace {
// The rows below store the address of this font, so it must last as long as the table does.
const tk::FontChoice kListFont{"Arial", 15, true, false};

// The names must match those the TdlgStart constructor binds, and the Custom rows become run
// buttons through CreateRunButton. The image spans the whole 299 by 264 client area, so a change
// of the window's size needs one here too. btnDummy has no size and no tab stop: it only takes the
// focus away from the lists.
const std::array kStart{
    tk::ControlRow{Kind::Image, "Image1", "", 0, 0, 299, 264, "", "", 0, nullptr, "start-background",
                   "StartPopup"},
    tk::ControlRow{Kind::Button, "btnDummy", "", 234, 216, 0, 0, "btnDummy", "", tk::kNoTabStop},
    tk::ControlRow{Kind::BitBtn, "btnTools", "", 20, 15, 27, 27, "", "", 0, nullptr, "tools"},
    tk::ControlRow{Kind::ComboBox, "cmbLaunchConfig", "", 61, 55, 172, -1, "", "", 0, &kListFont},
    tk::ControlRow{Kind::ComboBox, "cmbLaunchMod", "", 84, 131, 129, -1, "Normal Game|Catch The Flag"},
    tk::ControlRow{Kind::ComboBox, "cmbLaunchGame", "", 77, 93, 140, -1, "", "", 0, &kListFont},
    tk::ControlRow{Kind::BitBtn, "BitBtn1", "", 254, 15, 27, 27, "", "", 0, nullptr, "tools"},
    tk::ControlRow{Kind::Custom, "rbtnLaunch", "", 102, 164, 94, 20, "", "", 0, nullptr, "launch"},
    tk::ControlRow{Kind::Custom, "rbtnQSpy", "", 93, 195, 110, 20, "", "", 0, nullptr, "quakespy"},
    tk::ControlRow{Kind::SpeedButton, "sbtnClose", "", 112, 236, 72, 20, "", "", 0, nullptr, "close"},
    tk::ControlRow{Kind::PopupMenu, "StartPopup"},
    tk::ControlRow{Kind::MenuItem, "LaunchDetailsMenu", "StartPopup", 0, 0, -1, -1, "Launch details…"},
};
} // namespace

// The span refers to the static table and copies nothing, so it stays valid after the call.
std::span<const tk::ControlRow> StartLayout() {
    return kStart;
}
