// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

namespace tk {

class Form;

// The platform part of a control or a window, opaque to the windows: a widget under Qt, a window under
// Win32. Controls are made on the platform part of their parent: a form's client or a container control.
struct Handle;
// A platform part that a kind of control made itself, as it hands it to the control it derives from.
struct Made {
    Handle* handle;
};

using Handler = std::function<void()>;

// The headers of this folder are the toolkit's interface: the windows see only them, and the behaviours
// their comments state are the contract every implementation keeps (toolkit/qt/ over Qt Widgets).
//
// A named control of a form. Every control of ours knows its form, so that focus moves from code and
// from the user run the same exit handler, once, whether the window is shown or hidden.
class Control {
public:
    Control(Form& owner, std::string name, Handle* widget);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }
    Form& Owner() const { return owner_; }
    Handle* Widget() const { return widget_; }

    // Moves the focus here; the exit handler of the control that had it runs first.
    void SetFocus();
    bool Focused() const;
    // Whether the control can take the focus now: enabled, and shown in its window (on the active page,
    // in a group that is shown).
    bool CanFocus() const;

    void SetVisible(bool visible);
    bool Visible() const;
    void SetEnabled(bool enabled);
    bool Enabled() const;
    void SetHint(const std::string& hint);
    const std::string& Hint() const { return hint_; }
    void SetHelpContext(int context) { helpContext_ = context; }
    int HelpContext() const { return helpContext_; }
    // The place and size are at 96 dots an inch, as every size of the toolkit's interface (the layouts'
    // rows, a form's client size, a text's width): each implementation shows them at the screen's DPI.
    void SetBounds(int left, int top, int width, int height);
    void SetTabStop(bool tabStop);

    Handler OnExit;

protected:
    // What the control's tool tip shows: its hint, unless a kind of control adds to it.
    virtual std::string ToolTip() const { return hint_; }
    void RefreshToolTip();
    friend class Form;
    // The focus came here, or left without the exit handler (see Form::AbandonFocus).
    virtual void FocusEntered() {}
    virtual void FocusAbandoned() {}
    // A kind of control whose platform part is made anew to change (a Win32 list between pick-only and
    // editable) puts the new one in the old one's place.
    void ReplaceWidget(Handle* widget) { widget_ = widget; }

private:
    // The nearest control of ours that this one lies in (a group box, a tab sheet); nullptr for none.
    Control* Container() const;

    Form& owner_;
    std::string name_;
    Handle* widget_;
    std::string hint_;
    int helpContext_ = 0;
};

} // namespace tk
