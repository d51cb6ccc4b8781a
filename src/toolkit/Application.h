// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Dialogs.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace tk {

class Form;

// Ends the handler that the event loop started, and every handler it called, without a message: what
// stopped them has told the user already.
class Abort : public std::exception {
public:
    const char* what() const noexcept override { return "aborted"; }
};

// The one application object: title, help file, the guard around every handler the event loop starts,
// and the message loop. The first form created is the main form; closing it ends the loop.
class Application {
public:
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Instance();

    // Whether there is a display to open windows on, asked before the application is created. On X11 and
    // Wayland desktops there is none when neither display variable is set and no Qt platform is named (the
    // tests name the offscreen one); Windows always has its desktop.
    static bool DisplayAvailable();

    // The title is also what the task bar and the window switcher show for the main window.
    void SetTitle(const std::string& title);
    const std::string& Title() const { return title_; }
    void SetHelpFile(const std::string& helpFile) { helpFile_ = helpFile; }
    const std::string& HelpFile() const { return helpFile_; }
    // Names the desktop entry (without ".desktop") that the desktop matches the windows to, and gives
    // every window the program's icon.
    void SetDesktopEntry(const std::string& desktopFileName);

    // Replaces the real dialogs (tests install scripted ones); nullptr restores the real ones.
    void SetDialogs(Dialogs* dialogs);
    Dialogs& GetDialogs();

    // A plain message box under the application's title, and an error message box.
    void ShowPlainMessage(const std::string& text);
    void ShowErrorMessage(const std::string& text);
    // A message box with the information icon under the application's title.
    void ShowInformation(const std::string& text);

    void HandleException(const std::exception& error);
    // Runs a handler that the event loop started. An exception escaping it is shown by the default
    // exception handler, Abort silently; a handler started while another runs lets its exception pass to the
    // outer one.
    void RunHandler(const std::function<void()>& handler);

    void OpenHelp(const HelpTopic& topic);

    void RegisterForm(Form& form);
    void UnregisterForm(Form& form);
    Form* MainForm() const { return mainForm_; }
    void Terminate();
    int Run();

private:
    inline static Application* instance_ = nullptr;
    struct Native;
    std::unique_ptr<Native> native_;
    std::unique_ptr<Dialogs> realDialogs_;
    Dialogs* dialogs_ = nullptr;
    std::string title_;
    std::string helpFile_;
    Form* mainForm_ = nullptr;
    int handlerDepth_ = 0;
};

} // namespace tk
