// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Dialogs.h"

#include <deque>
#include <ostream>
#include <string>
#include <vector>

// Records every dialog the program shows and answers file choices from a script, as a person would.
class ScriptedDialogs : public tk::Dialogs {
public:
    struct Shown {
        std::string kind; // "message", "error", "information", "open", "help"
        std::string caption;
        std::string text;
        bool operator==(const Shown&) const = default;
        // As a test's failure names it.
        friend void PrintTo(const Shown& shown, std::ostream* out) {
            *out << shown.kind << " \"" << shown.caption << "\": \"" << shown.text << '"';
        }
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;

    void ShowMessage(const std::string& caption, const std::string& text) override;
    void ShowError(const std::string& caption, const std::string& text) override;
    void ShowInformation(const std::string& caption, const std::string& text) override;
    std::optional<std::string> OpenFile(const tk::OpenFileRequest& request) override;
    void ShowHelp(const std::string& helpFile, const tk::HelpTopic& topic) override;

    std::vector<Shown> shown;
    std::vector<tk::OpenFileRequest> openRequests;
    std::vector<tk::HelpTopic> helpTopics;
    std::deque<std::optional<std::string>> fileAnswers;
};
