// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Form.h"

#include "toolkit/Application.h"
#include "toolkit/Buttons.h"
#include "toolkit/qt/FirstShow.h"
#include "toolkit/qt/Fonts.h"
#include "toolkit/qt/Pictures.h"
#include "toolkit/qt/Text.h"
#include "toolkit/qt/Widgets.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace tk {

// Ties a top-level Qt window to a form: the widget reports activation, closing and unhandled key
// presses, and the form drives the widget's title, size and visibility. The form keeps its own
// record of the focused control beside Qt's, so that leaving a field can run OnExit and that
// handler can refuse. MoveFocus changes both records, while NoteUserFocus only updates the form's.
// Both enter the new control before the old one's exit runs. OnActivate, OnClose and button clicks
// made by keys go through Application::RunHandler.
class FormWidget : public QWidget {
public:
    FormWidget(Form& form, Qt::WindowFlags flags) : QWidget(nullptr, flags), form_(form) {}

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::WindowActivate)
            form_.Activated();
        return QWidget::event(event);
    }
    void closeEvent(QCloseEvent* event) override {
        form_.Closed();
        event->accept();
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (!form_.PressKey(event->key()))
            QWidget::keyPressEvent(event);
    }

private:
    Form& form_;
};

namespace {
Qt::WindowFlags FlagsFor(BorderStyle border) {
    if (border == BorderStyle::None)
        return Qt::Window | Qt::FramelessWindowHint;
    // CustomizeWindowHint turns off Qt's default title bar parts, so only those listed appear: a
    // title, a system menu and a close button, with no minimize or maximize button.
    return Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}
} // namespace

// The widget is created while this form is still under construction, so the FormWidget constructor
// may store the reference but not call the form through it.
Form::Form(std::string name, BorderStyle border)
    : name_(std::move(name)), widget_(std::make_unique<FormWidget>(*this, FlagsFor(border))) {
    widget_->setObjectName(ToQt(name_));
    SetFont(kWindowFont);
    Application::Instance().RegisterForm(*this);
}

Form::~Form() {
    Application::Instance().UnregisterForm(*this);
    focused_ = nullptr;
    // Clearing here, in the destructor body, destroys the controls while the window and the other
    // members still exist; focused_ is reset first so that it never points at a destroyed control.
    controls_.clear();
}

Handle* Form::Client() const {
    return HandleOf(widget_.get());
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
    widget_->setWindowTitle(ToQt(main ? Application::Instance().Title() : caption));
}

std::string Form::Caption() const {
    return caption_;
}

void Form::SetClientSize(int width, int height) {
    widget_->setFixedSize(width, height);
}

void Form::SetFont(const FontChoice& font) {
    widget_->setFont(MakeFont(font));
}

// The icon is drawn when the window is first shown.
void Form::SetIcon(const std::string& picture) {
    // The picture name is copied because the work may run long after this call; the raw window
    // pointer holds because the waiting filter is a child of that window.
    OnFirstShow(*widget_,
                [window = widget_.get(), picture] { window->setWindowIcon(QIcon(Picture(picture))); });
}

void Form::BringToFront() {
    // Only the minimized bit is cleared, so a maximized or full-screen state survives.
    widget_->setWindowState(widget_->windowState() & ~Qt::WindowMinimized);
    Show();
}

void Form::Show() {
    if (!widget_->isVisible()) {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        widget_->move(screen.center() - widget_->rect().center());
    }
    widget_->show();
    widget_->raise();
    widget_->activateWindow();
}

void Form::Hide() {
    widget_->hide();
}

bool Form::Visible() const {
    return widget_->isVisible();
}

void Form::Close() {
    widget_->close();
}

void Form::MoveFocus(Control& control) {
    if (focused_ != &control) {
        Control* previous = focused_;
        TakeFocus(control);
        // When OnExit calls RefuseExit, its Abort leaves MoveFocus from here and the setFocus
        // below is skipped. Moving from A to B with A refusing sets focused_ to B, then back to A,
        // and Qt's focus ends on A.
        if (previous != nullptr)
            RunExit(*previous);
    }
    QtWidget(control)->setFocus(Qt::OtherFocusReason);
}

void Form::NoteUserFocus(Control& control) {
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

// focused_ is set back before Qt's focus is, so a NoteUserFocus call for the same field finds
// nothing changed. The function does not return: Abort ends the handler that called it.
void Form::RefuseExit(Control& field) {
    refusing_ = &field;
    focused_ = &field;
    QtWidget(field)->setFocus(Qt::OtherFocusReason);
    throw Abort();
}

// Leaves the current control without running its OnExit; it gets FocusAbandoned instead, so no
// exit check can hold the focus back.
void Form::AbandonFocus(Control& sink) {
    Control* previous = focused_;
    refusing_ = nullptr;
    TakeFocus(sink);
    if (previous != nullptr && previous != &sink)
        previous->FocusAbandoned();
    QtWidget(sink)->setFocus(Qt::OtherFocusReason);
}

int Form::TextWidth(const std::string& text) const {
    return QFontMetrics(widget_->font()).horizontalAdvance(ToQt(text));
}

void Form::ShowContextHelp() {
    // The search goes from the focused widget up through its parents and stops at the first
    // control with a nonzero context; the form's own context serves when none has one, and 0 opens
    // no help.
    int context = helpContext_;
    for (Control* control = ControlOf(widget_->focusWidget()); control != nullptr;
         control = ControlOf(QtWidget(*control)->parentWidget())) {
        if (control->HelpContext() != 0) {
            context = control->HelpContext();
            break;
        }
    }
    if (context != 0)
        Application::Instance().OpenHelp({context, {}});
}

bool Form::PressKey(int key) {
    Button* button = nullptr;
    if (key == Qt::Key_F1) {
        ShowContextHelp();
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        button = defaultButton_;
    else if (key == Qt::Key_Escape)
        button = cancelButton_;
    // Returning false hands the key back to QWidget, so Enter or Escape without an enabled button
    // gets Qt's default handling.
    if (button == nullptr || !button->Enabled())
        return false;
    Application::Instance().RunHandler([button] { button->Click(); });
    return true;
}

void Form::Activated() {
    Application::Instance().RunHandler(OnActivate);
}

void Form::Closed() {
    Application::Instance().RunHandler(OnClose);
    if (Application::Instance().MainForm() == this)
        Application::Instance().Terminate();
}

} // namespace tk
