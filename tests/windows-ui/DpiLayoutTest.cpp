// SPDX-License-Identifier: GPL-3.0-or-later
// The windows at the DPI of the screen, whatever it is (run-under-wine.sh runs these at 96, 144 and 192
// dots an inch): each window its size at 96 DPI scaled, every control inside its window and its group,
// every caption and text whole in its control; and so again on a screen of another DPI (WM_DPICHANGED),
// and back where it was on the way back.
#include "store/DatFile.h"
#include "store/TextFile.h"
#include "support/Program.h"
#include "support/win32/ControlWindows.h"
#include "toolkit/win32/ButtonFaces.h"
#include "toolkit/win32/HelpWindow.h"
#include "toolkit/win32/Native.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <map>
#include <richedit.h>
#include <vector>

namespace {

// A window's size within 4 percent of its size at 96 DPI scaled to the DPI.
void ExpectScaledSize(SIZE shown, SIZE at96, int dpi) {
    const double width = at96.cx * dpi / 96.0;
    const double height = at96.cy * dpi / 96.0;
    EXPECT_NEAR(shown.cx, width, width * 0.04) << "width at " << dpi << " DPI";
    EXPECT_NEAR(shown.cy, height, height * 0.04) << "height at " << dpi << " DPI";
}

SIZE ClientSize(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

using user::win32::ChildrenOf;

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, int(std::size(name)));
    return name;
}

LONG_PTR StyleOf(HWND window) {
    return GetWindowLongPtrW(window, GWL_STYLE);
}

// What names the window in a failure: its control's name, or its class and text.
std::string NameOf(HWND window) {
    if (const tk::Control* control = tk::ControlOf(window);
        control != nullptr && tk::Hwnd(*control) == window)
        return control->Name();
    return tk::FromWide(ClassOf(window) + L" \"" + tk::WindowTextOf(window) + L"\"");
}

// The text's size in the window's font, its lines broken at the words within width where width is given.
SIZE TextSize(HWND window, const std::wstring& text, LONG width = 0) {
    const HDC context = GetDC(window);
    const HGDIOBJ before = SelectObject(context, tk::FontOfWindow(window));
    RECT bounds{0, 0, width, 0};
    DrawTextW(context, text.c_str(), int(text.size()), &bounds,
              DT_CALCRECT | DT_NOPREFIX | (width > 0 ? DT_WORDBREAK : DT_SINGLELINE));
    SelectObject(context, before);
    ReleaseDC(window, context);
    return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

// The windows that the layouts place: the controls, and the children of a window that is not a form's. The
// parts of a system control (the edit of a list, the arrows of a tab row too long) are its own.
std::vector<HWND> PlacedIn(HWND top) {
    std::vector<HWND> placed;
    for (const HWND child : ChildrenOf(top)) {
        const tk::Control* control = tk::ControlOf(child);
        if (control != nullptr ? tk::Hwnd(*control) == child : GetParent(child) == top)
            placed.push_back(child);
    }
    return placed;
}

// Each window lies inside its parent's client area: a control in its window, in its group, on its page.
void ExpectEveryControlInside(HWND top) {
    for (const HWND child : PlacedIn(top)) {
        RECT placed{};
        GetWindowRect(child, &placed);
        MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&placed), 2);
        const SIZE room = ClientSize(GetParent(child));
        EXPECT_TRUE(placed.left >= 0 && placed.top >= 0 && placed.right <= room.cx &&
                    placed.bottom <= room.cy)
            << NameOf(child) << " at " << placed.left << "," << placed.top << "-" << placed.right << ","
            << placed.bottom << " in " << NameOf(GetParent(child)) << " of " << room.cx << "x" << room.cy;
    }
}

// The text as a person reads it: the blanks that centre an entry in its list are none of it.
std::wstring Trimmed(const std::wstring& text) {
    const auto first = text.find_first_not_of(L' ');
    return first == std::wstring::npos ? L"" : text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

void ExpectTabsWhole(HWND tabs) {
    EXPECT_EQ(TabCtrl_GetRowCount(tabs), 1) << "the tabs lie in one row";
    const SIZE room = ClientSize(tabs);
    for (int tab = 0; tab < TabCtrl_GetItemCount(tabs); ++tab) {
        wchar_t caption[64] = {};
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = caption;
        item.cchTextMax = int(std::size(caption));
        TabCtrl_GetItem(tabs, tab, &item);
        RECT shown{};
        TabCtrl_GetItemRect(tabs, tab, &shown);
        EXPECT_LE(shown.right, room.cx) << "tab " << tk::FromWide(caption);
        EXPECT_LE(TextSize(tabs, caption).cx, shown.right - shown.left) << "tab " << tk::FromWide(caption);
    }
}

// Every caption and text shows whole: the text's width in the control's font within the room the control
// draws it in.
void ExpectTextsWhole(HWND top) {
    for (const HWND child : PlacedIn(top)) {
        const std::wstring kind = ClassOf(child);
        const std::wstring text = Trimmed(tk::WindowTextOf(child));
        const SIZE room = ClientSize(child);
        const LONG_PTR style = StyleOf(child);
        const std::string name = NameOf(child);
        if (kind == WC_TABCONTROLW) {
            ExpectTabsWhole(child);
        } else if (text.empty() || room.cx == 0 || lstrcmpiW(kind.c_str(), MSFTEDIT_CLASS) == 0 ||
                   tk::NamedByGlyph(child)) {
            // A focus sink of no size shows nothing; the help text scrolls; a picture button's name is
            // for screen readers, not drawn.
            continue;
        } else if (kind == L"Button" && ((style & BS_TYPEMASK) == BS_AUTOCHECKBOX ||
                                         (style & BS_TYPEMASK) == BS_AUTORADIOBUTTON)) {
            EXPECT_LE(TextSize(child, text).cx + tk::SystemMetric(SM_CXMENUCHECK, tk::DpiOf(child)), room.cx)
                << name;
        } else if (kind == L"Static" && (style & SS_TYPEMASK) != SS_LEFTNOWORDWRAP) {
            EXPECT_LE(TextSize(child, text, room.cx).cy, room.cy) << name << " wraps within its height";
        } else if (kind == L"Edit") {
            const auto margins = DWORD(SendMessageW(child, EM_GETMARGINS, 0, 0));
            EXPECT_LE(TextSize(child, text).cx, room.cx - LOWORD(margins) - HIWORD(margins)) << name;
        } else if (kind == WC_COMBOBOXW) {
            COMBOBOXINFO info{};
            info.cbSize = sizeof info;
            GetComboBoxInfo(child, &info);
            EXPECT_LE(TextSize(child, text).cx, info.rcItem.right - info.rcItem.left) << name;
        } else {
            EXPECT_LE(TextSize(child, text).cx, room.cx) << name;
        }
    }
}

void ExpectLaidOut(HWND top) {
    ExpectEveryControlInside(top);
    ExpectTextsWhole(top);
}

// Where each child window lies in its parent, and its font.
struct Shown {
    RECT placed;
    HFONT font;
    bool operator==(const Shown& other) const {
        return EqualRect(&placed, &other.placed) && font == other.font;
    }
};

std::map<HWND, Shown> ShownChildren(HWND top) {
    std::map<HWND, Shown> shown;
    for (const HWND child : PlacedIn(top)) {
        RECT placed{};
        GetWindowRect(child, &placed);
        MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&placed), 2);
        shown[child] = {placed, reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0))};
    }
    return shown;
}

// The system tells the window that it now lies on a screen of the DPI, suggesting a rectangle of the same
// place scaled as the system scales it.
void MoveToScreenOf(HWND top, int from, int to) {
    RECT placed{};
    GetWindowRect(top, &placed);
    RECT suggested{placed.left, placed.top, placed.left + MulDiv(placed.right - placed.left, to, from),
                   placed.top + MulDiv(placed.bottom - placed.top, to, from)};
    SendMessageW(top, WM_DPICHANGED, MAKEWPARAM(to, to), reinterpret_cast<LPARAM>(&suggested));
}

// A DPI of a screen beside one of dpi, whose windows fit the test's screen.
int OtherDpi(int dpi) {
    return dpi == 144 ? 192 : 144;
}

int HeightOf(HFONT font) {
    LOGFONTW description{};
    GetObjectW(font, sizeof description, &description);
    return std::abs(int(description.lfHeight));
}

// The program with configurations and games of long names, as the shipped data has them.
class DpiLayout : public ::testing::Test {
protected:
    DpiLayout() {
        const std::vector<std::string> names{"Voodoo 2 SLI", "No options"};
        for (int i = 0; i < int(names.size()); ++i) {
            store::TCfgRecord record;
            record.SetInteger(store::CfgField::Index, i);
            record.SetFlag(store::CfgField::Active, i == 0);
            record.SetText(store::CfgField::Name, names[std::size_t(i)]);
            record.SetText(store::CfgField::Mem, "16384");
            store::WriteRecord(program.dir.File("Tarvo.dat"), i, record);
        }
        WriteBytes(program.dir.File("Tarvo.ini"), ReadBytes(TARVO_RESOURCES "/Tarvo.ini"));
        program.Start();
    }

    // The window on each of its pages.
    template <class Check> void OnEachPage(const Check& check) {
        for (tk::TabSheet* page : {program.formMain->tsSetup, program.formMain->tsQuake,
                                   program.formMain->tsOpenGL, program.formMain->ts3Dfx}) {
            SCOPED_TRACE(page->Name());
            program.formMain->PageControl1->SetActivePage(*page);
            check();
        }
    }

    Program program;
    const int dpi = tk::SystemDpi();
};

// The sizes of the windows' client areas at 96 DPI, as the layouts give them.
constexpr SIZE kStartAt96{299, 264};
constexpr SIZE kSettingsAt96{326, 308};

TEST_F(DpiLayout, TheStartWindowIsScaledWhole) {
    ASSERT_TRUE(user::ShowActive(*program.dlgStart));
    ExpectScaledSize(ClientSize(tk::Hwnd(*program.dlgStart)), kStartAt96, dpi);
    ExpectLaidOut(tk::Hwnd(*program.dlgStart));
}

TEST_F(DpiLayout, TheSettingsWindowIsScaledWhole) {
    ASSERT_TRUE(user::ShowActive(*program.formMain));
    ExpectScaledSize(ClientSize(tk::Hwnd(*program.formMain)), kSettingsAt96, dpi);
    OnEachPage([this] { ExpectLaidOut(tk::Hwnd(*program.formMain)); });
}

// A window moved to a screen of another DPI is laid out there, and where it was once it is back.
TEST_F(DpiLayout, AWindowMovedToAScreenOfAnotherDpiIsLaidOutThereAndBackAsItWas) {
    const int other = OtherDpi(dpi);
    const struct {
        tk::Form* form;
        SIZE at96;
    } windows[] = {{program.dlgStart.get(), kStartAt96}, {program.formMain, kSettingsAt96}};
    for (const auto& [form, at96] : windows) {
        SCOPED_TRACE(form->Name());
        ASSERT_TRUE(user::ShowActive(*form));
        const HWND top = tk::Hwnd(*form);
        const auto before = ShownChildren(top);
        RECT frame{};
        GetWindowRect(top, &frame);
        const HWND client = tk::Hwnd(form->Client());
        const int height = HeightOf(tk::FontOfWindow(client));

        MoveToScreenOf(top, dpi, other);
        ExpectScaledSize(ClientSize(top), at96, other);
        EXPECT_NEAR(HeightOf(tk::FontOfWindow(client)), double(height) * other / dpi, 1.0)
            << "the fonts are made anew at the DPI";
        if (form == program.formMain)
            OnEachPage([top] { ExpectLaidOut(top); });
        else
            ExpectLaidOut(top);

        MoveToScreenOf(top, other, dpi);
        for (const auto& [child, shown] : ShownChildren(top))
            EXPECT_TRUE(shown == before.at(child)) << NameOf(child) << " where it was, in the font it had";
        RECT back{};
        GetWindowRect(top, &back);
        EXPECT_EQ(back.right - back.left, frame.right - frame.left);
        EXPECT_EQ(back.bottom - back.top, frame.bottom - frame.top);
    }
}

// The help window: its size at 96 DPI scaled, its buttons' captions whole, and so on a screen of another
// DPI.
TEST_F(DpiLayout, TheHelpWindowIsScaledWhole) {
    tk::HelpWindow help;
    help.Open(TARVO_RESOURCES "/Tarvo.hlp", {0, "HelpContents1"});
    RECT frame{};
    GetWindowRect(help.Window(), &frame);
    ExpectScaledSize({frame.right - frame.left, frame.bottom - frame.top}, {560, 480}, dpi);
    ExpectLaidOut(help.Window());
    const int other = OtherDpi(dpi);
    MoveToScreenOf(help.Window(), dpi, other);
    ExpectLaidOut(help.Window());
    EXPECT_EQ(ClientSize(help.BackButton()).cy, MulDiv(25, other, 96)) << "the buttons at the new DPI";
    EXPECT_EQ(HeightOf(tk::FontOfWindow(help.BackButton())), MulDiv(11, other, 96));
}

} // namespace
