// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/GroupBox.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/qt/Widgets.h"
#include "windows/RunBtn.h"
#include "windows/Start.h"
#include "windows/main.h"

#include <QWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Checks that the start window and the settings window hold the expected controls, by name, kind
// and text. Each table of Expected rows goes to ExpectControls, which finds the control on the
// form and asks TextOf for its text. TextOf tries the cast that belongs to the kind, so its one
// optional carries two answers: nullopt for a control of another kind, otherwise the text. The
// remaining checks read sizes, first states, menu captions and help numbers straight from the
// windows' members.
enum class Is { Label, Edit, List, Check, Radio, Group, Tab, Button, BitBtn, Speed, Run, Image, Pages, Menu };

// What code and users rely on: the control's kind and its caption, text or '|'-separated list items.
struct Expected {
    const char* name;
    Is kind;
    // Null means that only the name and kind are checked. An empty string is a real demand:
    // edtWdir must be empty, while cmbConfig, whose row has no text, may hold anything.
    const char* text = nullptr;
};

// Puts the separator before an item only once there is text, so "a" and "b" give "a|b" with none
// at either end. A list without items gives "", which is what a row with an empty text asks for.
std::string Joined(const std::vector<std::string>& items) {
    std::string joined;
    for (const auto& item : items)
        joined += (joined.empty() ? "" : "|") + item;
    return joined;
}

// The control as a T that is none of the Not kinds derived from T.
template <class T, class... Not> T* As(tk::Control& control) {
    // dynamic_cast gives null for an unrelated type but also accepts every class derived from T,
    // which is why the Not kinds are needed to tell a base from its descendants.
    auto* typed = dynamic_cast<T*>(&control);
    // The fold demands that every cast to a Not kind fails. With no Not kinds it is true, and
    // As<T> is then the plain cast. For example, rbtnLaunch asked for as a SpeedButton without
    // TRunButton gives null, because it is a run button.
    return typed != nullptr && (... && (dynamic_cast<Not*>(&control) == nullptr)) ? typed : nullptr;
}

// Passes a failed cast on as nullopt, so the callers in TextOf need no null check of their own.
template <class T> std::optional<std::string> CaptionOf(T* control) {
    return control != nullptr ? std::optional(control->Caption()) : std::nullopt;
}

// Taking const void* lets one function serve pointers to unrelated control types. The empty string
// only says that the kind is right, so rows of these kinds leave their text out.
std::optional<std::string> Present(const void* control) {
    return control != nullptr ? std::optional(std::string()) : std::nullopt;
}

// The text a control shows, or nullopt when it is not of the expected kind.
std::optional<std::string> TextOf(tk::Control& control, Is kind) {
    // There is no default case, so a compiler that warns about switches can point out a kind added
    // to Is without a case here. The return after the switch covers a value outside the enum.
    switch (kind) {
    case Is::Label:
        return CaptionOf(As<tk::Label>(control));
    case Is::Edit:
        // An edit is compared by its content, not by a caption, so the row "0.7" for edtWater
        // checks the starting value.
        if (auto* edit = As<tk::Edit>(control))
            return edit->Text();
        return std::nullopt;
    case Is::List:
        // All items are compared, in order, and not the chosen one. Swapping two entries therefore
        // fails the test.
        if (auto* list = As<tk::ComboBox>(control))
            return Joined(list->Items());
        return std::nullopt;
    case Is::Check:
        // A radio button would pass the cast to CheckBox as well. Ruling it out keeps a row that
        // says Check from accepting a radio button.
        return CaptionOf(As<tk::CheckBox, tk::RadioButton>(control));
    case Is::Radio:
        return CaptionOf(As<tk::RadioButton>(control));
    case Is::Group:
        return CaptionOf(As<tk::GroupBox>(control));
    case Is::Tab:
        return CaptionOf(As<tk::TabSheet>(control));
    case Is::Button:
        // The plain kind excludes both button kinds derived from it, so a row must name BitBtn or
        // Speed for those.
        return CaptionOf(As<tk::Button, tk::BitBtn, tk::SpeedButton>(control));
    case Is::BitBtn:
        return CaptionOf(As<tk::BitBtn>(control));
    case Is::Speed:
        // TRunButton passes as a SpeedButton too; a row for it has to say Run.
        return CaptionOf(As<tk::SpeedButton, TRunButton>(control));
    case Is::Run:
        return Present(As<TRunButton>(control));
    case Is::Image:
        return Present(As<tk::Image>(control));
    case Is::Pages:
        return Present(As<tk::PageControl>(control));
    case Is::Menu:
        return Present(As<tk::PopupMenu>(control));
    }
    return std::nullopt;
}

// Rows are checked one by one in table order. The table covers only what it lists: a control that
// is on the form but in no row goes unnoticed.
void ExpectControls(const tk::Form& form, std::initializer_list<Expected> table) {
    for (const Expected& expected : table) {
        // Adds the control's name to each failure in this round of the loop, as the checks below
        // do not mention it themselves.
        SCOPED_TRACE(expected.name);
        tk::Control* control = form.Find(expected.name);
        // A failed ASSERT returns from this function, so the rows after a missing control are not
        // looked at, while the calling test goes on. It also keeps the dereference below from
        // meeting a null pointer.
        ASSERT_NE(control, nullptr) << "missing";
        const auto text = TextOf(*control, expected.kind);
        // Must come before *text, which may only be read when the optional holds a value.
        ASSERT_TRUE(text.has_value()) << "of another kind";
        if (expected.text != nullptr) {
            // EXPECT lets the loop continue, so one run lists every wrong text.
            EXPECT_EQ(*text, expected.text);
        }
    }
}

TEST(Layout, StartWindowHasEveryControl) {
    SharedValues shared;
    TdlgStart dlgStart(shared);
    EXPECT_EQ(dlgStart.Caption(), "Dialog");
    // The form's own caption and the title Qt shows differ here: "Dialog" inside, "Tarvo" outside.
    // Both are checked, so setting one from the other would fail.
    EXPECT_EQ(tk::QtWidget(dlgStart)->windowTitle(), "Tarvo") << "the task bar shows the application for it";
    EXPECT_EQ(dlgStart.HelpContext(), 1);
    // No data is loaded in this test, so the configuration and game lists must be empty, whereas
    // the modification list has its two entries from the start.
    ExpectControls(dlgStart, {
                                 {"Image1", Is::Image},
                                 {"btnTools", Is::BitBtn},
                                 {"BitBtn1", Is::BitBtn},
                                 {"cmbLaunchConfig", Is::List, ""},
                                 {"cmbLaunchGame", Is::List, ""},
                                 {"cmbLaunchMod", Is::List, "Normal Game|Catch The Flag"},
                                 {"rbtnLaunch", Is::Run},
                                 {"rbtnQSpy", Is::Run},
                                 {"sbtnClose", Is::Speed},
                                 {"btnDummy", Is::Button, "btnDummy"},
                             });
    // A click handler fills these in before a start. Until then there must be no command, no
    // folder and no wish to close.
    for (TRunButton* button : {dlgStart.rbtnLaunch, dlgStart.rbtnQSpy}) {
        EXPECT_EQ(button->CommandLine(), "");
        EXPECT_EQ(button->CurrentDir(), "");
        EXPECT_FALSE(button->Close());
    }
    // The window gives the button this size; a run button made on a bare form measures 45 by 45,
    // as the next test shows.
    EXPECT_EQ(tk::QtWidget(*dlgStart.rbtnLaunch)->size(), QSize(94, 20));
}

TEST(Layout, RunButtonIsCreatedSquare) {
    tk::Form form("f", tk::BorderStyle::None);
    auto& button = form.Create<TRunButton>("rbtn", form.Client());
    EXPECT_EQ(tk::QtWidget(button)->size(), QSize(45, 45));
    // With NoFocus the button takes the keyboard focus neither by Tab nor by a click.
    EXPECT_EQ(tk::QtWidget(button)->focusPolicy(), Qt::NoFocus);
}

TEST(Layout, SettingsWindowHasEveryControl) {
    SharedValues shared;
    TdlgStart dlgStart(shared);
    // The settings window is built on the start window. Declared in this order, it is also
    // destroyed first, while dlgStart still exists.
    TformMain formMain(shared, dlgStart);
    EXPECT_EQ(formMain.Caption(), " Tarvo V1.1");
    // Texts are compared exactly, including the spaces around tab and group captions. The order
    // inside a list matters beyond its looks, because code and tests choose entries by index: in
    // cmbRes index 5 is 320x200, and cmbOverClk runs from 50 to 63, so index 3 is 53 and index 8
    // is 58. cmbConfig, cmbGame and cmbMod have no text here, so their entries are left open.
    ExpectControls(formMain, {
                                 {"btnNewCfg", Is::BitBtn},
                                 {"cmbConfig", Is::List},
                                 {"btnDelCfg", Is::BitBtn},
                                 {"btnDummy", Is::Button, "btnDummy"},
                                 {"PageControl1", Is::Pages},
                                 {"btnOK", Is::Button, "OK"},
                                 {"CancelBtn", Is::Button, "Cancel"},
                                 {"btnDefault", Is::Button, "Default"},
                                 {"HelpBtn", Is::Button, "Help"},
                                 {"GamePopup", Is::Menu},
                                 {"ModPopup", Is::Menu},
                                 {"tsSetup", Is::Tab, "   Setup   "},
                                 {"tsQuake", Is::Tab, "   Quake   "},
                                 {"tsOpenGL", Is::Tab, "   OpenGL   "},
                                 {"ts3Dfx", Is::Tab, "  3Dfx   "},
                                 {"tsDisc", Is::Tab, "   Disclaimer   "},
                                 {"GroupBox3", Is::Group, " Files "},
                                 {"Label1", Is::Label, "Game:"},
                                 {"cmbGame", Is::List},
                                 {"Label3", Is::Label, "Working directory:"},
                                 {"edtWdir", Is::Edit, ""},
                                 {"btnQdir", Is::BitBtn},
                                 {"Label4", Is::Label, "Modification:"},
                                 {"cmbMod", Is::List},
                                 {"Label15", Is::Label, "Command line:"},
                                 {"edtCmd", Is::Edit, ""},
                                 {"Label18", Is::Label, "QuakeSpy"},
                                 {"edtQSpyapp", Is::Edit, "Qspy.exe"},
                                 {"btnQspy", Is::BitBtn},
                                 {"Screenbox", Is::Group, " Screen "},
                                 {"Label2", Is::Label, "Resolution"},
                                 {"cmbRes", Is::List, "1024x768|800x600|640x480|512x384|320x240|320x200"},
                                 {"chbWin", Is::Check, "Window"},
                                 {"SystemBox", Is::Group, " System "},
                                 {"Label7", Is::Label, "Heapsize"},
                                 {"edtMem", Is::Edit, ""},
                                 {"chbSound", Is::Check, "Sound"},
                                 {"chbCDaudio", Is::Check, "CD audio"},
                                 {"chbJoy", Is::Check, "Joystick"},
                                 {"GroupBox2", Is::Group, " Effects "},
                                 {"chbShadows", Is::Check, "Shadows"},
                                 {"chbWater", Is::Check, "Transp. water"},
                                 {"edtWater", Is::Edit, "0.7"},
                                 {"chbMirrors", Is::Check, "Mirrors"},
                                 {"edtMirrors", Is::Edit, "0.3"},
                                 {"GroupBox12", Is::Group, " View/Controls "},
                                 {"chbWeapon", Is::Check, "Draw weapon"},
                                 {"chbChair", Is::Check, "Crosshair"},
                                 {"chbFmouse", Is::Check, "Filtered mouse"},
                                 {"Label22", Is::Label, "Mouse sensitivity"},
                                 {"edtSens", Is::Edit, ""},
                                 {"GroupBox11", Is::Group, " QuakeWorld "},
                                 {"chbStatus", Is::Check, "Transparent statusbar"},
                                 {"rbtnlHUD", Is::Radio, "HUD on left side"},
                                 {"rbtnrHUD", Is::Radio, "HUD on right side"},
                                 {"Label19", Is::Label, "Push latency"},
                                 {"edtPushLat", Is::Edit, ""},
                                 {"Label21", Is::Label, "Rate"},
                                 {"edtRate", Is::Edit, ""},
                                 {"chbPredict", Is::Check, "Predict players"},
                                 {"GroupBox4", Is::Group, " Textures "},
                                 {"Label5", Is::Label, "Env. resolution"},
                                 {"edtEnvRes", Is::Edit, "0"},
                                 {"Label6", Is::Label, "Player resolution"},
                                 {"edtPlayerRes", Is::Edit, "1"},
                                 {"chbBilinear", Is::Check, "Bilinear filtering"},
                                 {"chbMipmap", Is::Check, "MipMapping"},
                                 {"GroupBox6", Is::Group, " Lighting "},
                                 {"chbLight", Is::Check, "Real light"},
                                 {"chbPal", Is::Check, "Palette shifting"},
                                 {"GroupBox5", Is::Group, " Rendering "},
                                 {"chbZbuf", Is::Check, "Clear Z-buffer"},
                                 {"chbVert", Is::Check, "Colinear vertexes"},
                                 {"chbGLfin", Is::Check, "Issue GLFinish()"},
                                 {"GroupBox9", Is::Group, " Screen "},
                                 {"Label13", Is::Label, "Refresh rate"},
                                 {"cmbRefresh", Is::List, "60|75|85|120"},
                                 {"chbRSync", Is::Check, "Sync to refresh rate"},
                                 {"chbGamma", Is::Check, "Set gamma"},
                                 {"edtGamma", Is::Edit, ""},
                                 {"chbLogo", Is::Check, "Show 3Dfx logo"},
                                 {"GroupBox7", Is::Group, " Rendering "},
                                 {"chbVsync", Is::Check, "Sync bufferswap"},
                                 {"chbTmap", Is::Check, "Texturemapping"},
                                 {"chbLens", Is::Check, "Lens flare"},
                                 {"GroupBox8", Is::Group, " Hardware "},
                                 {"chbFastmem", Is::Check, "Fast memory option"},
                                 {"chbFastPCI", Is::Check, "Fast PCI read"},
                                 {"Label14", Is::Label, "Overclock Voodoo chip"},
                                 {"cmbOverClk", Is::List,
                                  "50 (normal)|51|52|53|54|55|56|57|58 (WARNING)|59 (WARNING)|60 "
                                  "(WARNING)|61 (DANGER)|62 (DANGER)|63 (DANGER)"},
                             });
    // Is has a kind for a popup menu but none for its entries, so the four captions are read
    // through the form's members.
    EXPECT_EQ(formMain.NewGameMenu->Caption(), "Add");
    EXPECT_EQ(formMain.DelGameMenu->Caption(), "Remove");
    EXPECT_EQ(formMain.NewModMenu->Caption(), "Add");
    EXPECT_EQ(formMain.DelModMenu->Caption(), "Remove");
    // The string is made of pairs, a description followed by its pattern: two filters here, with
    // programs first.
    EXPECT_EQ(formMain.dlgQdir.filter, "Executable files|*.exe|All files|*.*");
}

TEST(Layout, SettingsWindowInitialStates) {
    SharedValues shared;
    TdlgStart dlgStart(shared);
    TformMain formMain(shared, dlgStart);
    // The first page must be the active one at opening, whatever page the designer or a test used
    // last.
    EXPECT_EQ(formMain.PageControl1->ActivePage(), formMain.tsSetup);
    EXPECT_FALSE(formMain.btnDefault->Enabled());
    // The two HUD buttons are checked together, because exactly one of them has to be on.
    EXPECT_TRUE(formMain.rbtnlHUD->Checked());
    EXPECT_FALSE(formMain.rbtnrHUD->Checked());
    // Hidden does not mean absent: the table in the test before finds these three fields by name,
    // and two of them already hold a value. The name in the message tells which one was visible.
    for (tk::Edit* hidden : {formMain.edtWater, formMain.edtMirrors, formMain.edtGamma})
        EXPECT_FALSE(hidden->Visible()) << hidden->Name();
    // Two controls share one help number, so a change to one of them alone fails here.
    EXPECT_EQ(formMain.chbZbuf->HelpContext(), 8);
    EXPECT_EQ(formMain.chbVert->HelpContext(), 8);
    EXPECT_EQ(formMain.tsDisc->HelpContext(), 24);
    EXPECT_EQ(formMain.cmbGame->Hint(), "Right click to add/delete games");
}

} // namespace
