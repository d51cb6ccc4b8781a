// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Application.h"

#include "toolkit/Control.h"
#include "toolkit/Form.h"
#include "toolkit/PictureFiles.h"
#include "toolkit/qt/FirstShow.h"
#include "toolkit/qt/Pictures.h"
#include "toolkit/qt/QtDialogs.h"
#include "toolkit/qt/Style.h"
#include "toolkit/qt/Text.h"
#include "toolkit/qt/Widgets.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>
#include <cassert>

namespace tk {

// QApplication keeps the reference to argc, so argc and argv must outlive this object.
struct Application::Native {
    Native(int& argc, char** argv) : app(argc, argv) {}
    QApplication app;
};

Application::Application(int& argc, char** argv)
    : native_(std::make_unique<Native>(argc, argv)), realDialogs_(std::make_unique<QtDialogs>()),
      dialogs_(realDialogs_.get()) {
    assert(instance_ == nullptr);
    instance_ = this;
    QApplication::setStyle(new Style);
    QApplication::setQuitOnLastWindowClosed(false);
    // The user's own focus moves (a click, Tab) inside one of our windows reach the same exit
    // handlers as moves from code.
    QObject::connect(&native_->app, &QApplication::focusChanged, &native_->app, [](QWidget*, QWidget* now) {
        Control* control = ControlOf(now);
        if (control != nullptr && QtWidget(control->Owner()) == now->window())
            control->Owner().NoteUserFocus(*control);
    });
}

Application::~Application() {
    realDialogs_.reset();
    instance_ = nullptr;
}

// Reads only the environment, so it needs no QApplication. On Unix other than macOS one non-empty
// variable of the three is enough; it doesn't try to connect to the display.
bool Application::DisplayAvailable() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

void Application::SetDesktopEntry(const std::string& desktopFileName) {
    QGuiApplication::setDesktopFileName(ToQt(desktopFileName));
    // The window manager shows the icon once it is set; eight pictures decoded at start would hold up the
    // first paint.
    AfterFirstPaint([] {
        QIcon icon;
        for (int side : kProgramIconSides)
            icon.addPixmap(ProgramIcon(side));
        QApplication::setWindowIcon(icon);
    });
}

void Application::Terminate() {
    QApplication::quit();
}

int Application::Run() {
    if (mainForm_ != nullptr)
        mainForm_->Show();
    return QApplication::exec();
}

} // namespace tk
