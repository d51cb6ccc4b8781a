// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Application.h"

#include "toolkit/Form.h"
#include "toolkit/win32/Native.h"

#include <cassert>
#include <commctrl.h>

namespace tk {

struct Application::Native {
    HHOOK focusWatch = nullptr;
};

Application::Application(int&, char**)
    : native_(std::make_unique<Native>()), realDialogs_(MakeNativeDialogs()), dialogs_(realDialogs_.get()) {
    assert(instance_ == nullptr);
    instance_ = this;
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    native_->focusWatch = WatchUserFocus();
}

Application::~Application() {
    UnhookWindowsHookEx(native_->focusWatch);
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

void Application::Terminate() {
    PostQuitMessage(0);
}

int Application::Run() {
    if (mainForm_ != nullptr)
        mainForm_->Show();
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchOurs(message);
    return int(message.wParam);
}

} // namespace tk
