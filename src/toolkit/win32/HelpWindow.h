// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Dialogs.h"
#include "toolkit/shared/HelpHistory.h"
#include "toolkit/win32/HelpRichText.h"
#include "toolkit/win32/Native.h"

#include <string>
#include <vector>

namespace tk {

// The help window shows one topic of the help file (toolkit/shared/HelpPage.h) at a time; a click on a
// link opens that topic. Back and Forward (Alt+Left, Alt+Right) walk the topics shown, Contents (Alt+Home)
// opens the contents topic, Esc and the close box hide the window. It keeps its size while the program
// runs.
class HelpWindow {
public:
    HelpWindow();
    ~HelpWindow();
    HelpWindow(const HelpWindow&) = delete;
    HelpWindow& operator=(const HelpWindow&) = delete;

    // A window that is not shown opens centred on the window that is active now: the one help was asked
    // from.
    void Open(const std::string& helpFile, const HelpTopic& topic);

    HWND Window() const { return window_; }
    HWND Text() const { return text_; }
    HWND BackButton() const { return back_; }
    HWND ForwardButton() const { return forward_; }
    HWND ContentsButton() const { return contents_; }
    const std::vector<HelpLink>& Links() const { return links_; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam);
    HWND MakeButton(const wchar_t* caption);
    void HookKeys(HWND child);
    bool Key(HWND child, UINT message, WPARAM key);
    void MoveFocus(HWND from, bool backwards);
    void Clicked(HWND button);
    void FollowLinkAt(LONG character);
    void Go(const std::string& anchor);
    void ShowCurrent();
    void LayOut();
    void SetIcons();
    void MoveToDpi(int dpi, const RECT& suggested);
    void CentreOnActiveWindow();

    HWND window_ = nullptr;
    HWND back_ = nullptr;
    HWND forward_ = nullptr;
    HWND contents_ = nullptr;
    HWND text_ = nullptr;
    HWND focused_ = nullptr;
    std::string helpFile_;
    HelpHistory history_;
    std::vector<HelpLink> links_;
};

} // namespace tk
