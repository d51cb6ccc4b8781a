// SPDX-License-Identifier: GPL-3.0-or-later
// The help window of the Win32 toolkit as a person uses it: a topic shown, its links clicked, Back, Forward
// and Contents, Tab and Enter, Esc to close it, and its size kept.
#include "toolkit/win32/HelpWindow.h"
#include "support/TempDir.h"
#include "support/win32/RealInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <richedit.h>

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

const std::string kHelpFile = TARVO_RESOURCES "/Tarvo.hlp";

std::string Shown(const tk::HelpWindow& help) {
    const std::wstring text = tk::WindowTextOf(help.Text());
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

// The topic's heading: its first line.
std::string Heading(const tk::HelpWindow& help) {
    const std::string text = Shown(help);
    return text.substr(0, text.find_first_of("\r\n"));
}

POINT Centre(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return {client.right / 2, client.bottom / 2};
}

void ClickButton(HWND button) {
    user::win32::ClickAt(button, Centre(button));
}

// Clicks the link to the topic in the one shown; false when the topic shows no such link.
bool ClickLink(const tk::HelpWindow& help, const std::string& anchor) {
    for (const tk::HelpLink& link : help.Links()) {
        if (link.anchor != anchor)
            continue;
        POINTL at{};
        SendMessageW(help.Text(), EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&at), link.from + 1);
        user::win32::ClickAt(help.Text(), {at.x + 2, at.y + 4});
        return true;
    }
    return false;
}

RECT PlaceOf(HWND window) {
    RECT place{};
    GetWindowRect(window, &place);
    return place;
}

POINT CentreOf(const RECT& place) {
    return {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
}

// Centred to the pixel, as the halves of odd sizes round.
bool Near(POINT a, POINT b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) <= 4;
}

TEST(HelpWindow, ShowsOnlyTheTopicAsked) {
    tk::HelpWindow help;
    help.Open(kHelpFile, {22, ""});
    EXPECT_TRUE(IsWindowVisible(help.Window()));
    EXPECT_EQ(tk::WindowTextOf(help.Window()), L"Tarvo Help");
    EXPECT_EQ(Heading(help), "3Dfx tab");
    EXPECT_THAT(Shown(help), HasSubstr("SST_GRXCLK"));
    EXPECT_THAT(Shown(help), Not(HasSubstr("gl_ztrick"))) << "the OpenGL topic is not shown with it";
    help.Open(kHelpFile, {0, "Linux"});
    EXPECT_THAT(Shown(help), HasSubstr("Launch details…")) << "the file's UTF-8 is read as such";
}

TEST(HelpWindow, AClickOnALinkOpensItsTopic) {
    tk::HelpWindow help;
    help.Open(kHelpFile, {0, "HelpContents1"});
    ASSERT_TRUE(ClickLink(help, "context-21"));
    EXPECT_EQ(Heading(help), "OpenGL tab");
    EXPECT_THAT(Shown(help), HasSubstr("gl_picmip"));
}

TEST(HelpWindow, BackForwardAndContentsWalkTheTopicsShown) {
    tk::HelpWindow help;
    help.Open(kHelpFile, {22, ""});
    EXPECT_FALSE(IsWindowEnabled(help.BackButton()));
    EXPECT_FALSE(IsWindowEnabled(help.ForwardButton()));

    ClickButton(help.ContentsButton());
    EXPECT_EQ(Heading(help), "Tarvo Help");
    ASSERT_TRUE(ClickLink(help, "context-21"));
    EXPECT_EQ(Heading(help), "OpenGL tab");
    EXPECT_TRUE(IsWindowEnabled(help.BackButton()));
    EXPECT_FALSE(IsWindowEnabled(help.ForwardButton()));

    ClickButton(help.BackButton());
    EXPECT_EQ(Heading(help), "Tarvo Help");
    ClickButton(help.BackButton());
    EXPECT_EQ(Heading(help), "3Dfx tab");
    EXPECT_FALSE(IsWindowEnabled(help.BackButton()));
    ClickButton(help.ForwardButton());
    EXPECT_EQ(Heading(help), "Tarvo Help");
    EXPECT_TRUE(IsWindowEnabled(help.ForwardButton()));

    ASSERT_TRUE(ClickLink(help, "context-1"));
    EXPECT_EQ(Heading(help), "The start window");
    EXPECT_FALSE(IsWindowEnabled(help.ForwardButton())) << "a new topic ends the way forward";
    ClickButton(help.BackButton());
    ClickButton(help.BackButton());
    EXPECT_EQ(Heading(help), "3Dfx tab");
}

// Tab goes round the buttons that can be pressed and the text; Enter presses the focused button.
TEST(HelpWindow, TabAndEnterWorkTheButtons) {
    tk::HelpWindow help;
    help.Open(kHelpFile, {22, ""});
    SetFocus(help.Text());
    user::win32::PressKey(help.Text(), VK_TAB);
    EXPECT_EQ(GetFocus(), help.ContentsButton()) << "Back and Forward cannot be pressed yet";
    user::win32::PressKey(help.ContentsButton(), VK_TAB);
    EXPECT_EQ(GetFocus(), help.Text());
    user::win32::PressKey(help.Text(), VK_TAB, user::win32::kShift);
    EXPECT_EQ(GetFocus(), help.ContentsButton());
    user::win32::PressKey(help.ContentsButton(), VK_RETURN);
    EXPECT_EQ(Heading(help), "Tarvo Help");
    user::win32::PressKey(help.ContentsButton(), VK_TAB, user::win32::kShift);
    EXPECT_EQ(GetFocus(), help.BackButton());
    user::win32::PressKey(help.BackButton(), VK_RETURN);
    EXPECT_EQ(Heading(help), "3Dfx tab");
    EXPECT_EQ(GetFocus(), help.Text()) << "the focus leaves the button that can no longer be pressed";
}

// The window help was asked from, as the program's windows are: top-level, shown and active.
class AskingWindow {
public:
    AskingWindow()
        : window_(CreateWindowExW(0, L"Static", L"Asking", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 120, 90, 420,
                                  300, nullptr, nullptr, tk::Instance(), nullptr)) {
        Activate();
    }
    ~AskingWindow() { DestroyWindow(window_); }
    AskingWindow(const AskingWindow&) = delete;
    AskingWindow& operator=(const AskingWindow&) = delete;

    void Activate() const {
        SetForegroundWindow(window_);
        SetActiveWindow(window_);
    }
    HWND Window() const { return window_; }

private:
    HWND window_;
};

TEST(HelpWindow, OpensCentredOnTheAskingWindowEscClosesItAndItKeepsItsSize) {
    AskingWindow asking;
    ASSERT_EQ(GetActiveWindow(), asking.Window());
    tk::HelpWindow help;
    help.Open(kHelpFile, {1, ""});
    EXPECT_TRUE(Near(CentreOf(PlaceOf(help.Window())), CentreOf(PlaceOf(asking.Window()))));
    const RECT opened = PlaceOf(help.Window());
    SetWindowPos(help.Window(), nullptr, 0, 0, opened.right - opened.left - 100,
                 opened.bottom - opened.top - 60,
                 SWP_NOMOVE | SWP_NOZORDER); // the user makes it smaller
    const RECT smaller = PlaceOf(help.Window());
    user::win32::PressKey(help.Text(), VK_ESCAPE);
    EXPECT_FALSE(IsWindowVisible(help.Window())) << "Esc closes it";

    SetWindowPos(asking.Window(), nullptr, 200, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER); // and moves its window
    asking.Activate();
    help.Open(kHelpFile, {0, "HelpContents1"});
    EXPECT_TRUE(IsWindowVisible(help.Window()));
    const RECT reopened = PlaceOf(help.Window());
    EXPECT_EQ(reopened.right - reopened.left, smaller.right - smaller.left);
    EXPECT_EQ(reopened.bottom - reopened.top, smaller.bottom - smaller.top);
    EXPECT_TRUE(Near(CentreOf(reopened), CentreOf(PlaceOf(asking.Window()))));
    SendMessageW(help.Window(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindowVisible(help.Window())) << "the close box closes it too";
}

TEST(HelpWindow, AMissingFileOrTopicIsSaidSoWithTheFilesFullPath) {
    tk::HelpWindow help;
    help.Open("C:\\nonexistent\\Tarvo.hlp", {1, ""});
    EXPECT_EQ(Heading(help), "Help is not available");
    EXPECT_THAT(Shown(help), HasSubstr("The help file C:\\nonexistent\\Tarvo.hlp could not be read."));

    TempDir dir;
    const std::string folder = dir.Dir() + "Caf\xe9";
    ASSERT_TRUE(CreateDirectoryW(tk::ToWide(folder).c_str(), nullptr));
    const std::string file = folder + "\\Tarvo.hlp";
    WriteBytes(file, ReadBytes(kHelpFile));
    help.Open(file, {99, ""});
    const std::wstring expected = L"The help file " + tk::ToWide(file) + L" has no topic context-99.";
    EXPECT_NE(tk::WindowTextOf(help.Text()).find(expected), std::wstring::npos)
        << "the folder's name in the ANSI code page is shown as such";
    help.Open(file, {22, ""});
    EXPECT_EQ(Heading(help), "3Dfx tab") << "a folder named in the ANSI code page is read";
}

} // namespace
