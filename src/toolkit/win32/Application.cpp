// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Application.h"

#include "toolkit/Form.h"
#include "toolkit/win32/Native.h"

#include <cassert>
#include <commctrl.h>

namespace tk {

struct Application::Native {
    bool looping = false; // Run's loop runs
    bool ended = false;   // Terminate came before the loop
};

Application::Application(int&, char**)
    : native_(std::make_unique<Native>()), realDialogs_(MakeNativeDialogs()), dialogs_(realDialogs_.get()) {
    assert(instance_ == nullptr);
    instance_ = this;
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    WatchUserFocus();
}

Application::~Application() {
    StopWatchingUserFocus();
    realDialogs_.reset();
    instance_ = nullptr;
}

// Windows always has its desktop.
bool Application::DisplayAvailable() {
    return true;
}

// Windows matches the windows to the program itself; they only need its icon.
void Application::SetDesktopEntry(const std::string&) {
    GiveFormsProgramIcon();
}

// The loop's end is a message only while the loop runs: a waiting WM_QUIT would be taken before any
// input, paint or timer of a pump that runs without the loop (the tests').
void Application::Terminate() {
    if (native_->looping)
        PostQuitMessage(0);
    else
        native_->ended = true;
}

int Application::Run() {
    if (native_->ended)
        return 0;
    if (mainForm_ != nullptr)
        mainForm_->Show();
    native_->looping = true;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchOurs(message);
    native_->looping = false;
    return int(message.wParam);
}

} // namespace tk
