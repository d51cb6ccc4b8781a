// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Application.h"

#include "toolkit/Control.h"
#include "toolkit/Form.h"
#include "toolkit/PictureFiles.h"
#include "toolkit/qt/Pictures.h"
#include "toolkit/qt/QtDialogs.h"
#include "toolkit/qt/Style.h"
#include "toolkit/qt/Text.h"
#include "toolkit/qt/Widgets.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>
#include <cassert>
#include <stdexcept>

namespace tk {
namespace {
// The one Application, set by its constructor and cleared by its destructor. Instance() may be
// called only in between.
Application* instance = nullptr;

// Counts a running handler for as long as the guard lives. The destructor takes the count back
// even when an exception leaves the scope, so RunHandler can't stay stuck in its nested case.
class DepthGuard {
public:
    explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& depth_;
};
} // namespace

// QApplication keeps the reference to argc, so argc and argv must outlive this object.
struct Application::Native {
    Native(int& argc, char** argv) : app(argc, argv) {}
    QApplication app;
};

Application::Application(int& argc, char** argv)
    : native_(std::make_unique<Native>(argc, argv)), realDialogs_(std::make_unique<QtDialogs>()),
      dialogs_(realDialogs_.get()) {
    assert(instance == nullptr);
    instance = this;
    QApplication::setStyle(new Style);
    // Closing the last window does not end the event loop; Terminate() does.
    QApplication::setQuitOnLastWindowClosed(false);
    // The user's own focus moves (a click, Tab) inside one of our windows reach the same exit
    // handlers as moves from code.
    QObject::connect(&native_->app, &QApplication::focusChanged, &native_->app, [](QWidget*, QWidget* now) {
        // The focus may go to an inner widget, so ControlOf looks up through its parents; it gives
        // nullptr when no widget has the focus. The window is compared because a combo box's open
        // list is a window of its own: focus there is not a move within the form.
        Control* control = ControlOf(now);
        if (control != nullptr && QtWidget(control->Owner()) == now->window())
            control->Owner().NoteUserFocus(*control);
    });
}

Application::~Application() {
    // The real dialogs go before the members are destroyed, so the QApplication still exists while
    // they clean up.
    realDialogs_.reset();
    instance = nullptr;
}

Application& Application::Instance() {
    assert(instance != nullptr);
    return *instance;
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

void Application::SetTitle(const std::string& title) {
    title_ = title;
}

void Application::SetDesktopEntry(const std::string& desktopFileName) {
    QGuiApplication::setDesktopFileName(ToQt(desktopFileName));
    QIcon icon;
    for (int side : kProgramIconSides)
        icon.addPixmap(ProgramIcon(side));
    QApplication::setWindowIcon(icon);
}

// The caller keeps ownership and must keep its dialogs alive while they are set. nullptr brings
// back the real ones.
void Application::SetDialogs(Dialogs* dialogs) {
    dialogs_ = dialogs != nullptr ? dialogs : realDialogs_.get();
}

Dialogs& Application::GetDialogs() {
    return *dialogs_;
}

void Application::ShowPlainMessage(const std::string& text) {
    dialogs_->ShowMessage(title_, text);
}

void Application::ShowInformation(const std::string& text) {
    dialogs_->ShowInformation(title_, text);
}

void Application::ShowErrorMessage(const std::string& text) {
    dialogs_->ShowError("Error", text);
}

void Application::HandleException(const std::exception& error) {
    dialogs_->ShowError(title_, error.what());
}

// Only the outermost handler catches exceptions. One started inside another is called directly, so
// its exception also ends the handlers around it: if a click handler sets off a change handler
// that throws, the rest of the click handler is skipped and one error is shown. Abort ends the
// chain without a message.
void Application::RunHandler(const std::function<void()>& handler) {
    if (!handler)
        return;
    if (handlerDepth_ > 0) {
        handler();
        return;
    }
    DepthGuard guard(handlerDepth_);
    try {
        handler();
    } catch (const Abort&) {
    } catch (const std::exception& error) {
        HandleException(error);
    } catch (...) {
        HandleException(std::runtime_error("An unknown error occurred."));
    }
}

void Application::OpenHelp(const HelpTopic& topic) {
    dialogs_->ShowHelp(helpFile_, topic);
}

// The first form registered becomes the main form, the one that Run() shows; later ones leave it
// as it is.
void Application::RegisterForm(Form& form) {
    if (mainForm_ == nullptr)
        mainForm_ = &form;
}

// Clears the pointer so that Run() can't use a form that has gone. The next form to register then
// becomes the main form.
void Application::UnregisterForm(Form& form) {
    if (mainForm_ == &form)
        mainForm_ = nullptr;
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
