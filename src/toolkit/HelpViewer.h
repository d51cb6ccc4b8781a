#pragma once

#include "toolkit/Dialogs.h"

#include <memory>
#include <string>

class QTextBrowser;

namespace tk {

// The help file is one HTML page; a topic is an anchor in it: its name, or "context-N" for a number.
class HelpViewer {
public:
    HelpViewer();
    ~HelpViewer();
    void Open(const std::string& helpFile, const HelpTopic& topic);
    QTextBrowser& Browser() { return *browser_; }

private:
    std::unique_ptr<QTextBrowser> browser_;
};

std::string HelpAnchor(const HelpTopic& topic);

} // namespace tk
