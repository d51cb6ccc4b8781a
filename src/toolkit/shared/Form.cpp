// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Form.h"

#include "toolkit/Application.h"
#include "toolkit/Buttons.h"

#include <algorithm>

namespace tk {

// Tracks which control of a window has the focus, runs exit handlers as it moves, and answers
// keys, help and window events. The program's moves come through MoveFocus and the user's through
// NoteUserFocus; both record the new control in focused_ before the previous one's OnExit runs.
// That handler can call RefuseExit, which takes the focus back and throws Abort to end the move.
void Form::Register() {
    SetFont(kWindowFont);
    Application::Instance().RegisterForm(*this);
}

// The controls go before the window they lie in.
void Form::Unregister() {
    Application::Instance().UnregisterForm(*this);
    // The pointer must not outlast the controls destroyed next.
    focused_ = nullptr;
    controls_.clear();
}

Control* Form::Find(const std::string& name) const {
    auto found =
        std::find_if(controls_.begin(), controls_.end(), [&](const auto& c) { return c->Name() == name; });
    return found == controls_.end() ? nullptr : found->get();
}

// The main window stands for the application in the task bar and the window switcher, so they show the
// application's title for it; its own caption is never drawn, the window having no border.
void Form::SetCaption(const std::string& caption) {
    caption_ = caption;
    const bool main = Application::Instance().MainForm() == this;
    ShowTitle(main ? Application::Instance().Title() : caption);
}

std::string Form::Caption() const {
    return caption_;
}

void Form::MoveFocus(Control& control) {
    if (focused_ != &control) {
        Control* previous = focused_;
        TakeFocus(control);
        // If the exit is refused, Abort leaves from here and ShowFocusOn below is never reached,
        // so the focus stays on the refusing field.
        if (previous != nullptr)
            RunExit(*previous);
    }
    ShowFocusOn(control);
}

void Form::NoteUserFocus(Control& control) {
    // Focus already recorded, as by MoveFocus, must not run an exit handler again.
    if (focused_ == &control)
        return;
    Control* previous = focused_;
    TakeFocus(control);
    if (previous != nullptr)
        Application::Instance().RunHandler([this, previous] { RunExit(*previous); });
}

void Form::TakeFocus(Control& control) {
    focused_ = &control;
    control.FocusEntered();
}

void Form::RunExit(Control& previous) {
    // An earlier refusal ends before the handler runs, which may then refuse anew.
    if (refusing_ == &previous)
        refusing_ = nullptr;
    if (previous.OnExit)
        previous.OnExit();
}

void Form::Forget(Control& control) {
    if (focused_ == &control)
        focused_ = nullptr;
    if (refusing_ == &control)
        refusing_ = nullptr;
}

void Form::RefuseExit(Control& field) {
    refusing_ = &field;
    // Set directly, not by TakeFocus: FocusEntered would make an Edit take the refused text as the
    // one to return to.
    focused_ = &field;
    ShowFocusOn(field);
    throw Abort();
}

void Form::AbandonFocus(Control& sink) {
    Control* previous = focused_;
    refusing_ = nullptr;
    TakeFocus(sink);
    // FocusAbandoned stands in for OnExit here, so a field that would refuse its exit can still be
    // left.
    if (previous != nullptr && previous != &sink)
        previous->FocusAbandoned();
    ShowFocusOn(sink);
}

void Form::ShowContextHelp() {
    int context = helpContext_;
    // The nearest non-zero context wins: a control with 0 in a container with 12 on a form with 5
    // opens 12.
    for (Control* control = WindowFocus(); control != nullptr; control = control->Container()) {
        if (control->HelpContext() != 0) {
            context = control->HelpContext();
            break;
        }
    }
    if (context != 0)
        Application::Instance().OpenHelp({context, {}});
}

bool Form::PressKey(Key key) {
    if (key == Key::Help) {
        ShowContextHelp();
        return true;
    }
    Button* button = key == Key::Enter ? defaultButton_ : cancelButton_;
    // False tells the caller that no button took the key.
    if (button == nullptr || !button->Enabled())
        return false;
    Application::Instance().RunHandler([button] { button->Click(); });
    return true;
}

void Form::Activated() {
    Application::Instance().RunHandler(OnActivate);
}

void Form::Closed() {
    // Outside another handler an exception from OnClose stops in RunHandler, so closing the main
    // form still ends the application.
    Application::Instance().RunHandler(OnClose);
    if (Application::Instance().MainForm() == this)
        Application::Instance().Terminate();
}

} // namespace tk
