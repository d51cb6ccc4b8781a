// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Control.h"
#include "toolkit/Fonts.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tk {

enum class BorderStyle { None, Single };

class FormWidget;
class Button;

// A top-level window. It owns its controls and keeps its own record of the focused one, so focus
// moves behave alike on a shown and on a hidden window.
class Form {
public:
    Form(std::string name, BorderStyle border);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& Name() const { return name_; }
    // The window's client area, the parent of its controls.
    Handle* Client() const;

    template <class T, class... Args> T& Create(Args&&... args) {
        auto control = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& created = *control;
        controls_.push_back(std::move(control));
        return created;
    }

    Control* Find(const std::string& name) const;
    template <class T> T& Get(const std::string& name) const {
        auto* control = dynamic_cast<T*>(Find(name));
        if (control == nullptr)
            throw std::logic_error("form " + name_ + " has no control " + name + " of the expected kind");
        return *control;
    }

    void SetCaption(const std::string& caption);
    std::string Caption() const;
    void SetClientSize(int width, int height);
    void SetFont(const FontChoice& font);
    void SetIcon(const std::string& picture);
    void SetHelpFile(const std::string& helpFile) { helpFile_ = helpFile; }
    const std::string& HelpFile() const { return helpFile_; }
    void SetHelpContext(int context) { helpContext_ = context; }
    int HelpContext() const { return helpContext_; }

    void Show();
    // Shows the window as a click on the program's task-bar entry would: out of a minimised state, in front
    // of the others, and active.
    void BringToFront();
    void Hide();
    bool Visible() const;
    void Close();

    Control* ActiveControl() const { return focused_; }
    void MoveFocus(Control& control);
    // A focus move the user made (a click, Tab): the exit handler runs inside the handler guard.
    void NoteUserFocus(Control& control);
    void Forget(Control& control);
    // An exit handler's refusal of what field holds, after it told the user why: the focus goes back to
    // field without the exit handler of the control that was taking it, a click that was taking it does
    // not happen, and the handlers that moved it stop. Throws Abort.
    [[noreturn]] void RefuseExit(Control& field);
    // Whether the focus is held by a field that refused to be left the last time its exit handler ran.
    bool FocusHeldByRefusal() const { return refusing_ != nullptr && refusing_ == focused_; }
    // Takes the focus to sink without ending the focused field: its exit handler does not run, and an edit
    // drops what the user typed into it since it took the focus.
    void AbandonFocus(Control& sink);

    // Width of a text drawn in the window's own font.
    int TextWidth(const std::string& text) const;

    // Enter clicks the default button and Esc the cancel button, except in a name entry (KeyRouting.h) and
    // on a focused button, which Enter clicks (Buttons.h). Neither key moves the focus.
    void SetDefaultButton(Button& button) { defaultButton_ = &button; }
    void SetCancelButton(Button& button) { cancelButton_ = &button; }

    // F1: the help context of the focused control, of the nearest enclosing control that has one, or
    // else of the window itself; none opens nothing.
    void ShowContextHelp();

    Handler OnActivate;
    Handler OnClose;

protected:
    template <class T> void Bind(T*& member, const std::string& name) { member = &Get<T>(name); }

private:
    friend class FormWidget;
    // The keys a form answers itself, whatever its platform calls them.
    enum class Key { Help, Enter, Escape };

    // What every form does once its window is made, and before its window goes.
    void Register();
    void Unregister();
    void Activated();
    void Closed();
    bool PressKey(Key key);
    void TakeFocus(Control& control);
    void RunExit(Control& previous);
    // The platform's part of the focus: puts the window system's focus on the control's window, and
    // tells which control of this window holds it (nullptr: none).
    void ShowFocusOn(Control& control);
    Control* WindowFocus() const;
    // Shows the title in the caption bar, the task bar and the window switcher.
    void ShowTitle(const std::string& title);

    std::string name_;
    std::string caption_;
    std::unique_ptr<FormWidget> widget_;
    std::vector<std::unique_ptr<Control>> controls_;
    Control* focused_ = nullptr;
    Control* refusing_ = nullptr; // the field whose exit handler last refused, until it runs again
    std::string helpFile_;
    int helpContext_ = 0;
    Button* defaultButton_ = nullptr;
    Button* cancelButton_ = nullptr;
};

} // namespace tk
