// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Layouts.h"

#include <array>

using tk::kChecked;
using tk::kHidden;
using tk::Kind;
using Row = tk::ControlRow;

namespace {
// The configuration name's font, used by cmbConfig alone. The rows hold the address of a font and
// not a copy, so these four constants must live as long as the table does. At namespace scope they
// last for the whole program.
const tk::FontChoice kConfigFont{"Arial", 15, true, false};
// Every group box row in the table points here, so one edit changes the titles of all twelve
// boxes. It differs from kBoldFont only in its last flag.
const tk::FontChoice kGroupFont{"MS Sans Serif", 11, true, true};
// Set on cmbGame only, so that the chosen game stands out from the other fields in its group. Rows
// that give no font leave the pointer null.
const tk::FontChoice kBoldFont{"MS Sans Serif", 11, true, false};
// For the heading of the disclaimer page, Label8. That row has a fixed height of 20, so a larger
// size here needs a taller row too.
const tk::FontChoice kTitleFont{"MS Sans Serif", 14, true, false};

// Shared by edtPushLat and chbPredict; edtRate, which sits between them in the same group, has no
// hint of its own.
constexpr const char* kQuakeWorldHint =
    "See the QuakeWorld information site (www.quakeworld.net) for a description";
// Shared by the two texture edits. The number counts halvings: 0 keeps the full size, 2 gives a
// quarter and 3 would give an eighth. The rows start with 0 for the environment and 1 for players,
// the same values that each row of kDefaults holds for them.
constexpr const char* kTextureResHint = "0 for full resolution, 1 for 1/2, 2 for 1/4...";

// The bar separates the list items. SystemOptionsOfControls passes on the position in this list
// and not the text, so the order is part of the meaning: 640x480 is position 2. An item put in
// front or a changed order would make the same position stand for another resolution; one added at
// the end leaves the others as they are.
constexpr const char* kResolutions = "1024x768|800x600|640x480|512x384|320x240|320x200";
// Used in two ways: the default values name an item by position, where 0 is 60, while
// GlideSettingsOfControls passes on the item's text. Both the order and the spelling therefore
// matter.
constexpr const char* kRefreshRates = "60|75|85|120";
// One item for each clock from 50 to 63, so the position is the clock less 50: 58 is position 8
// and 63 is position 13. The defaults pick position 0. The launch settings take the whole text,
// with the word in brackets, so a change of wording reaches them as well. The two literals are
// joined as they stand; without the bar that ends the first, the items for 60 and 61 would become
// one.
constexpr const char* kClocks = "50 (normal)|51|52|53|54|55|56|57|58 (WARNING)|59 (WARNING)|60 (WARNING)|"
                                "61 (DANGER)|62 (DANGER)|63 (DANGER)";

// Shown by Label9, which wraps it within a fixed 285 by 30. The label ends at 72 and the next
// starts at 82, so a text that needs another line also needs a taller row and the labels below
// moved down.
constexpr const char* kNotice =
    "This program is provided as is, without warranty of any kind. You use it at your own risk.";
// Shown by Label10, in a fixed height of 44. The blank before the first closing quote keeps "fan"
// and "on" apart once the literals are joined.
constexpr const char* kOverclockNotice =
    "Overclocking the Voodoo chip can damage your hardware. Raise the clock only with a fan "
    "on the card, and step back at the first sign of trouble.";
// Shown by Label11, the last label of the page, also wrapped and centred in a height of 44.
constexpr const char* kCredits = "Tarvo is written by the Tarvo developers. Quake, QuakeWorld and Hexen II "
                                 "belong to their makers; 3Dfx, Voodoo and Glide to theirs.";

// One row for each control: kind, name, parent, left, top, width, height, text and hint, then
// optional flags, font, picture and popup menu. A parent's row stands before the rows that name
// it; an empty parent means the window itself. Positions count from the parent: cmbGame at 10, 27
// in GroupBox3 at 3, 4 lies at 13, 31 on its page. Popup names may point forward, as GamePopup
// does. btnDummy has no size but is not hidden, since handlers move the focus there to make a
// field run its exit. The array takes its length from the rows.
const std::array kMain{
    Row{Kind::PageControl, "PageControl1", "", 3, 38, 321, 235, "", "", tk::kNoTabStop},

    Row{Kind::TabSheet, "tsSetup", "PageControl1", 0, 0, -1, -1, "   Setup   ", "", 0, nullptr, "", "", 19},
    Row{Kind::GroupBox, "GroupBox3", "tsSetup", 3, 4, 173, 199, " Files ", "", 0, &kGroupFont},
    Row{Kind::Label, "Label1", "GroupBox3", 16, 14, -1, -1, "Game:"},
    Row{Kind::ComboBox, "cmbGame", "GroupBox3", 10, 27, 154, 21, "", "Right click to add/delete games", 0,
        &kBoldFont, "", "GamePopup"},
    Row{Kind::Label, "Label3", "GroupBox3", 15, 50, -1, -1, "Working directory:"},
    Row{Kind::Edit, "edtWdir", "GroupBox3", 10, 63, 131, 21, "", "Directory where the game is located"},
    Row{Kind::BitBtn, "btnQdir", "GroupBox3", 143, 64, 21, 21, "", "", 0, nullptr, "folder"},
    Row{Kind::Label, "Label4", "GroupBox3", 15, 86, -1, -1, "Modification:"},
    Row{Kind::ComboBox, "cmbMod", "GroupBox3", 10, 100, 154, 21, "",
        "Right click to add/delete modifications", 0, nullptr, "", "ModPopup"},
    Row{Kind::Label, "Label15", "GroupBox3", 15, 122, -1, -1, "Command line:"},
    Row{Kind::Edit, "edtCmd", "GroupBox3", 10, 136, 154, 21, "",
        "Commandline to execute the selected game/modification combination"},
    Row{Kind::Label, "Label18", "GroupBox3", 14, 158, -1, -1, "QuakeSpy"},
    Row{Kind::Edit, "edtQSpyapp", "GroupBox3", 10, 172, 131, 21, "Qspy.exe", "Location of QuakeSpy"},
    Row{Kind::BitBtn, "btnQspy", "GroupBox3", 143, 172, 21, 21, "", "", 0, nullptr, "folder"},
    Row{Kind::GroupBox, "Screenbox", "tsSetup", 187, 4, 114, 74, " Screen ", "", 0, &kGroupFont},
    Row{Kind::Label, "Label2", "Screenbox", 25, 14, -1, -1, "Resolution"},
    Row{Kind::ComboBox, "cmbRes", "Screenbox", 15, 28, 81, 21, kResolutions},
    Row{Kind::CheckBox, "chbWin", "Screenbox", 23, 52, 64, 17, "Window"},
    Row{Kind::GroupBox, "SystemBox", "tsSetup", 187, 82, 114, 122, " System ", "", 0, &kGroupFont},
    Row{Kind::Label, "Label7", "SystemBox", 31, 17, -1, -1, "Heapsize"},
    Row{Kind::Edit, "edtMem", "SystemBox", 10, 31, 90, 21, "", "How large heapsize to allocate"},
    Row{Kind::CheckBox, "chbSound", "SystemBox", 14, 62, 92, 17, "Sound"},
    Row{Kind::CheckBox, "chbCDaudio", "SystemBox", 14, 78, 92, 17, "CD audio"},
    Row{Kind::CheckBox, "chbJoy", "SystemBox", 14, 94, 92, 17, "Joystick"},

    Row{Kind::TabSheet, "tsQuake", "PageControl1", 0, 0, -1, -1, "   Quake   ", "", 0, nullptr, "", "", 20},
    Row{Kind::GroupBox, "GroupBox2", "tsQuake", 12, 10, 131, 92, " Effects ", "", 0, &kGroupFont},
    Row{Kind::CheckBox, "chbShadows", "GroupBox2", 10, 21, 73, 17, "Shadows",
        "Generates shadows from objects"},
    Row{Kind::CheckBox, "chbWater", "GroupBox2", 10, 41, 85, 17, "Transp. water",
        "Enables you to see through water on levels with proper VIS info."},
    Row{Kind::Edit, "edtWater", "GroupBox2", 96, 39, 25, 21, "0.7",
        "Opacity, ranges from 0 (air) to 1 (solid)", kHidden},
    Row{Kind::CheckBox, "chbMirrors", "GroupBox2", 10, 61, 53, 17, "Mirrors",
        "Changes the stained glass texture to a mirror"},
    Row{Kind::Edit, "edtMirrors", "GroupBox2", 62, 59, 25, 21, "0.3",
        "Opacity, ranges from 0 (perfect reflection) to 1 (no reflection)", kHidden},
    Row{Kind::GroupBox, "GroupBox12", "tsQuake", 155, 6, 144, 101, " View/Controls ", "", 0, &kGroupFont},
    Row{Kind::CheckBox, "chbWeapon", "GroupBox12", 17, 18, 97, 17, "Draw weapon",
        "Off gives more viewing space and a few % fps increase"},
    Row{Kind::CheckBox, "chbChair", "GroupBox12", 17, 36, 68, 17, "Crosshair", "Makes it easier to aim"},
    Row{Kind::CheckBox, "chbFmouse", "GroupBox12", 17, 55, 97, 17, "Filtered mouse",
        "Causes mouse to feel less jerky, but less responsive"},
    Row{Kind::Label, "Label22", "GroupBox12", 13, 76, -1, -1, "Mouse sensitivity"},
    Row{Kind::Edit, "edtSens", "GroupBox12", 100, 72, 35, 21},
    Row{Kind::GroupBox, "GroupBox11", "tsQuake", 11, 115, 289, 83, " QuakeWorld ", "", 0, &kGroupFont},
    Row{Kind::CheckBox, "chbStatus", "GroupBox11", 10, 23, 129, 17, "Transparent statusbar",
        "Statusbar at the bottom with ammo/armor/health"},
    Row{Kind::RadioButton, "rbtnlHUD", "GroupBox11", 10, 42, 113, 17, "HUD on left side",
        "Display of weapons/ammo on left side", kChecked},
    Row{Kind::RadioButton, "rbtnrHUD", "GroupBox11", 10, 59, 113, 17, "HUD on right side",
        "or right side. Only avail. with viewsize 100"},
    Row{Kind::Label, "Label19", "GroupBox11", 153, 17, -1, -1, "Push latency"},
    Row{Kind::Edit, "edtPushLat", "GroupBox11", 221, 15, 53, 21, "", kQuakeWorldHint},
    Row{Kind::Label, "Label21", "GroupBox11", 153, 39, -1, -1, "Rate"},
    Row{Kind::Edit, "edtRate", "GroupBox11", 221, 37, 53, 21},
    Row{Kind::CheckBox, "chbPredict", "GroupBox11", 165, 60, 97, 17, "Predict players", kQuakeWorldHint},

    Row{Kind::TabSheet, "tsOpenGL", "PageControl1", 0, 0, -1, -1, "   OpenGL   ", "", 0, nullptr, "", "", 21},
    Row{Kind::GroupBox, "GroupBox4", "tsOpenGL", 11, 34, 147, 116, " Textures ", "", 0, &kGroupFont},
    Row{Kind::Label, "Label5", "GroupBox4", 8, 20, -1, -1, "Env. resolution",
        "Resolution of the textures used for the environment"},
    Row{Kind::Edit, "edtEnvRes", "GroupBox4", 112, 16, 21, 21, "0", kTextureResHint},
    Row{Kind::Label, "Label6", "GroupBox4", 8, 44, -1, -1, "Player resolution",
        "Resolution of the textures used for players"},
    Row{Kind::Edit, "edtPlayerRes", "GroupBox4", 112, 41, 21, 21, "1", kTextureResHint},
    Row{Kind::CheckBox, "chbBilinear", "GroupBox4", 12, 68, 97, 17, "Bilinear filtering",
        "Filter to avoid blocking of close textures"},
    Row{Kind::CheckBox, "chbMipmap", "GroupBox4", 12, 87, 97, 17, "MipMapping",
        "Filter to avoid flickering on distant textures"},
    Row{Kind::GroupBox, "GroupBox6", "tsOpenGL", 179, 21, 112, 71, " Lighting ", "", 0, &kGroupFont},
    Row{Kind::CheckBox, "chbLight", "GroupBox6", 10, 21, 72, 17, "Real light",
        "Real lighting instead of shaded ball"},
    Row{Kind::CheckBox, "chbPal", "GroupBox6", 10, 41, 97, 17, "Palette shifting",
        "Shifting of palette when shooting, underwater, with quad..."},
    Row{Kind::GroupBox, "GroupBox5", "tsOpenGL", 172, 107, 125, 82, " Rendering ", "", 0, &kGroupFont},
    Row{Kind::CheckBox, "chbZbuf", "GroupBox5", 11, 20, 84, 17, "Clear Z-buffer",
        "Avoiding this will give a few % speedup at the expense of half the precision", 0, nullptr, "", "",
        8},
    Row{Kind::CheckBox, "chbVert", "GroupBox5", 11, 39, 108, 16, "Colinear vertexes",
        "Avoiding this will give a few % speedup, but may leave blinking pixels", 0, nullptr, "", "", 8},
    Row{Kind::CheckBox, "chbGLfin", "GroupBox5", 11, 56, 101, 17, "Issue GLFinish()",
        "Avoiding this will give a few % speedup, but may cause bugs on some cards"},

    Row{Kind::TabSheet, "ts3Dfx", "PageControl1", 0, 0, -1, -1, "  3Dfx   ", "", 0, nullptr, "", "", 22},
    Row{Kind::GroupBox, "GroupBox9", "ts3Dfx", 10, 10, 138, 119, " Screen ", "", 0, &kGroupFont},
    Row{Kind::Label, "Label13", "GroupBox9", 8, 26, -1, -1, "Refresh rate"},
    Row{Kind::ComboBox, "cmbRefresh", "GroupBox9", 75, 22, 52, 21, kRefreshRates},
    Row{Kind::CheckBox, "chbRSync", "GroupBox9", 8, 48, 117, 17, "Sync to refresh rate",
        "Turn it off and the screen gets refreshed before its fully written on the monitor"},
    Row{Kind::CheckBox, "chbGamma", "GroupBox9", 8, 70, 79, 17, "Set gamma",
        "If your image is too dark or bright, adjust this value"},
    Row{Kind::Edit, "edtGamma", "GroupBox9", 84, 68, 35, 21, "",
        "Values above 1.0 increases gamma, below decreases", kHidden},
    Row{Kind::CheckBox, "chbLogo", "GroupBox9", 8, 91, 109, 17, "Show 3Dfx logo",
        "Rotating logo when activating the card"},
    Row{Kind::GroupBox, "GroupBox7", "ts3Dfx", 160, 24, 138, 86, " Rendering ", "", 0, &kGroupFont},
    Row{Kind::CheckBox, "chbVsync", "GroupBox7", 11, 20, 120, 17, "Sync bufferswap",
        "Turn off for better performance, but will cause tearing"},
    Row{Kind::CheckBox, "chbTmap", "GroupBox7", 11, 39, 120, 17, "Texturemapping",
        "Texturemapping on or off"},
    Row{Kind::CheckBox, "chbLens", "GroupBox7", 11, 59, 120, 17, "Lens flare",
        "Glare around bright lights, as through a camera lens"},
    Row{Kind::GroupBox, "GroupBox8", "ts3Dfx", 9, 135, 290, 62, " Hardware ", "", 0, &kGroupFont},
    Row{Kind::CheckBox, "chbFastmem", "GroupBox8", 11, 20, 118, 17, "Fast memory option",
        "Fast DRAM configuration, enables EDO timing and comp."},
    Row{Kind::CheckBox, "chbFastPCI", "GroupBox8", 11, 39, 120, 17, "Fast PCI read",
        "Subtracts WaitStates on PCI reads"},
    Row{Kind::Label, "Label14", "GroupBox8", 153, 12, -1, -1, "Overclock Voodoo chip"},
    Row{Kind::ComboBox, "cmbOverClk", "GroupBox8", 160, 29, 100, 21, kClocks,
        "Not recommended. Use a fan on higher settings."},

    Row{Kind::TabSheet, "tsDisc", "PageControl1", 0, 0, -1, -1, "   Disclaimer   ", "", 0, nullptr, "", "",
        24},
    Row{Kind::Label, "Label8", "tsDisc", 10, 12, 293, 20, "Tarvo V1.1", "", tk::kCentered, &kTitleFont},
    Row{Kind::Label, "Label9", "tsDisc", 14, 42, 285, 30, kNotice, "", tk::kWordWrap | tk::kCentered},
    Row{Kind::Label, "Label10", "tsDisc", 14, 82, 285, 44, kOverclockNotice, "",
        tk::kWordWrap | tk::kCentered},
    Row{Kind::Label, "Label11", "tsDisc", 14, 136, 285, 44, kCredits, "", tk::kWordWrap | tk::kCentered},

    Row{Kind::Button, "btnOK", "", 7, 279, 75, 25, "OK", "", tk::kDefault},
    Row{Kind::Button, "CancelBtn", "", 86, 279, 75, 25, "Cancel", "", tk::kCancel},
    Row{Kind::Button, "btnDefault", "", 166, 279, 75, 25, "Default", "", tk::kDisabled},
    Row{Kind::Button, "HelpBtn", "", 246, 279, 75, 25, "Help"},
    Row{Kind::BitBtn, "btnNewCfg", "", 44, 5, 27, 27, "", "New config", 0, nullptr, "new-config"},
    Row{Kind::ComboBox, "cmbConfig", "", 75, 5, 172, 26, "", "", 0, &kConfigFont},
    Row{Kind::BitBtn, "btnDelCfg", "", 251, 4, 27, 27, "", "Delete config", 0, nullptr, "delete-config"},
    Row{Kind::Button, "btnDummy", "", 300, 17, 0, 0, "btnDummy"},

    Row{Kind::PopupMenu, "GamePopup"},
    Row{Kind::MenuItem, "NewGameMenu", "GamePopup", 0, 0, -1, -1, "Add"},
    Row{Kind::MenuItem, "DelGameMenu", "GamePopup", 0, 0, -1, -1, "Remove"},
    Row{Kind::PopupMenu, "ModPopup"},
    Row{Kind::MenuItem, "NewModMenu", "ModPopup", 0, 0, -1, -1, "Add"},
    Row{Kind::MenuItem, "DelModMenu", "ModPopup", 0, 0, -1, -1, "Remove"},
};
} // namespace

// The table is private to this file, and this is its one way out. The span carries the row count
// with it, so a caller needs no change when rows are added or removed.
std::span<const tk::ControlRow> MainLayout() {
    // Nothing is copied: the span points into kMain, which has static storage, so a caller may
    // keep it after the call. The rows are const and cannot be changed through it.
    return kMain;
}
