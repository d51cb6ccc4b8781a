// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Form.h"

#include "toolkit/Application.h"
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

namespace tk {

// Passes window events on to the Form, which holds the behaviour that does not depend on Qt.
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
        // The close is accepted in every case. Accepting hides the window without deleting the
        // widget, so the form can be shown again.
        form_.Closed();
        event->accept();
    }
    // A key gets here only when the focused widget has left it unhandled. One that the form does
    // not use either goes on to Qt.
    void keyPressEvent(QKeyEvent* event) override {
        if (!PressFormKey(event->key()))
            QWidget::keyPressEvent(event);
    }

private:
    bool PressFormKey(int key) {
        switch (key) {
        case Qt::Key_F1:
            return form_.PressKey(Form::Key::Help);
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return form_.PressKey(Form::Key::Enter);
        case Qt::Key_Escape:
            return form_.PressKey(Form::Key::Escape);
        default:
            return false;
        }
    }

    Form& form_;
};

namespace {
Qt::WindowFlags FlagsFor(BorderStyle border) {
    if (border == BorderStyle::None)
        return Qt::Window | Qt::FramelessWindowHint;
    // CustomizeWindowHint drops Qt's default decorations, so only those named here are asked for,
    // with no minimize or maximize button.
    return Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}
} // namespace

// The widget gets a reference to a form still under construction and only stores it.
Form::Form(std::string name, BorderStyle border)
    : name_(std::move(name)), widget_(std::make_unique<FormWidget>(*this, FlagsFor(border))) {
    widget_->setObjectName(ToQt(name_));
    Register();
}

Form::~Form() {
    Unregister();
}

Handle* Form::Client() const {
    return HandleOf(widget_.get());
}

void Form::ShowTitle(const std::string& title) {
    widget_->setWindowTitle(ToQt(title));
}

void Form::SetClientSize(int width, int height) {
    widget_->setFixedSize(width, height);
}

void Form::SetFont(const FontChoice& font) {
    widget_->setFont(MakeFont(font));
}

// The icon is drawn when the window is first shown.
void Form::SetIcon(const std::string& picture) {
    OnFirstShow(*widget_, [window = widget_.get(), picture] {
        ShowAtScreenScale(*window,
                          [window, picture](int scale) { window->setWindowIcon(Picture(picture, scale)); });
    });
}

void Form::BringToFront() {
    // Clears just the minimized flag and keeps the other window states.
    widget_->setWindowState(widget_->windowState() & ~Qt::WindowMinimized);
    Show();
}

void Form::Show() {
    if (!widget_->isVisible()) {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Only a hidden window is centred; a visible one stays where the user put it. On a free
        // area of 1920 by 1040 at 0,0, a 400 by 300 window goes to 959 - 199 = 760 and 519 - 149 =
        // 370.
        widget_->move(screen.center() - widget_->rect().center());
    }
    widget_->show();
    // show() does nothing to a window already visible, so raising and activating are separate
    // steps.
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
    // Goes through closeEvent, so Closed runs as it does when the user closes the window.
    widget_->close();
}

void Form::ShowFocusOn(Control& control) {
    QtWidget(control)->setFocus(Qt::OtherFocusReason);
}

Control* Form::WindowFocus() const {
    // Qt remembers this widget while the window is inactive too.
    return ControlOf(widget_->focusWidget());
}

int Form::TextWidth(const std::string& text) const {
    // Measured in the form's own font; a control with another font can need a different width.
    return QFontMetrics(widget_->font()).horizontalAdvance(ToQt(text));
}

} // namespace tk
