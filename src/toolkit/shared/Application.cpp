// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Application.h"

#include "toolkit/Form.h"

#include <cassert>
#include <stdexcept>

namespace tk {
namespace {

// Passes messages, errors and help requests to a dialogs object, and runs event handlers so that
// an exception stops at the outermost one. DepthGuard counts the handlers at work for RunHandler,
// and the count falls again even when a handler throws. Forms also register here, and one that
// registers while there is no main form becomes it.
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

Application& Application::Instance() {
    assert(instance_ != nullptr);
    return *instance_;
}

void Application::SetTitle(const std::string& title) {
    title_ = title;
}

void Application::SetDialogs(Dialogs* dialogs) {
    // The object is only borrowed, so it must outlive its use here; null puts realDialogs_ back.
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

void Application::RunHandler(const std::function<void()>& handler) {
    if (!handler)
        return;
    // A nested handler runs bare: its exception, Abort included, unwinds through the code that
    // called it towards the outermost RunHandler, so the outer action does not carry on half done.
    if (handlerDepth_ > 0) {
        handler();
        return;
    }
    DepthGuard guard(handlerDepth_);
    // Abort ends the handler without a message.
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

void Application::RegisterForm(Form& form) {
    if (mainForm_ == nullptr)
        mainForm_ = &form;
}

void Application::UnregisterForm(Form& form) {
    if (mainForm_ == &form)
        mainForm_ = nullptr;
}

} // namespace tk
