// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Dialogs.h"
#include "toolkit/qt/HelpViewer.h"

#include <memory>

class QFileDialog;
class QMessageBox;

namespace tk {

// The file-open dialog that a request shows, ready to run.
std::unique_ptr<QFileDialog> MakeOpenFileDialog(const OpenFileRequest& request);
// A message box with one OK button, wide enough for its caption, ready to run.
std::unique_ptr<QMessageBox> MakeMessageBox(int icon, const std::string& caption, const std::string& text);

class QtDialogs : public Dialogs {
public:
    QtDialogs();
    ~QtDialogs() override;
    void ShowMessage(const std::string& caption, const std::string& text) override;
    void ShowInformation(const std::string& caption, const std::string& text) override;
    void ShowError(const std::string& caption, const std::string& text) override;
    std::optional<std::string> OpenFile(const OpenFileRequest& request) override;
    void ShowHelp(const std::string& helpFile, const HelpTopic& topic) override;

private:
    std::unique_ptr<HelpViewer> helpViewer_;
};

} // namespace tk
