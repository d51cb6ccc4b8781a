// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ScriptedDialogs.h"

#include "toolkit/Application.h"

// Stands in for the application's dialogs from construction to destruction: each call is recorded
// in shown, in call order, and returns at once without opening a window. The destructor sets the
// dialogs to null, so the lifetimes of two such objects must not overlap.
ScriptedDialogs::ScriptedDialogs() {
    tk::Application::Instance().SetDialogs(this);
}

ScriptedDialogs::~ScriptedDialogs() {
    tk::Application::Instance().SetDialogs(nullptr);
}

void ScriptedDialogs::ShowMessage(const std::string& caption, const std::string& text) {
    shown.push_back({"message", caption, text});
}

void ScriptedDialogs::ShowError(const std::string& caption, const std::string& text) {
    shown.push_back({"error", caption, text});
}

void ScriptedDialogs::ShowInformation(const std::string& caption, const std::string& text) {
    shown.push_back({"information", caption, text});
}

std::optional<std::string> ScriptedDialogs::OpenFile(const tk::OpenFileRequest& request) {
    openRequests.push_back(request);
    shown.push_back({"open", request.title, request.initialDir});
    // With no answer left the choice yields no file, the same as a queued nullopt.
    if (fileAnswers.empty())
        return std::nullopt;
    auto answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

void ScriptedDialogs::ShowHelp(const std::string& helpFile, const tk::HelpTopic& topic) {
    helpTopics.push_back(topic);
    shown.push_back({"help", helpFile, topic.name});
}
