// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace tk {

struct OpenFileRequest {
    std::string title;
    std::string filter; // "Description|pattern|Description|pattern"
    std::string initialDir;
    // The filter's first entry lists the files that carry the execute permission as well as its pattern.
    bool executablesInFirstFilter = false;
};

// A help topic is opened by its context number or, when the number is 0, by its name.
struct HelpTopic {
    int context = 0;
    std::string name;
};

// Every message box, file choice and help request passes through here, so tests can answer as a
// person would.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void ShowMessage(const std::string& caption, const std::string& text) = 0;
    virtual void ShowError(const std::string& caption, const std::string& text) = 0;
    // A message that tells how things stand, with the information icon.
    virtual void ShowInformation(const std::string& caption, const std::string& text) {
        ShowMessage(caption, text);
    }
    virtual std::optional<std::string> OpenFile(const OpenFileRequest& request) = 0;
    virtual void ShowHelp(const std::string& helpFile, const HelpTopic& topic) = 0;
};

} // namespace tk
