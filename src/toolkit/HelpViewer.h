// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Dialogs.h"

#include <memory>
#include <string>

class QTextBrowser;
class QUrl;

namespace tk {

// The help file is one HTML page of topics, each a <div> whose id names it: its name, or "context-N"
// for a help context number. The viewer shows one topic at a time; a link to "#id" opens that topic.
class HelpViewer {
public:
    HelpViewer();
    ~HelpViewer();
    void Open(const std::string& helpFile, const HelpTopic& topic);
    QTextBrowser& Browser() { return *browser_; }

private:
    void ShowTopic(const std::string& anchor);
    void FollowLink(const QUrl& link);

    std::unique_ptr<QTextBrowser> browser_;
    std::string helpFile_;
};

std::string HelpAnchor(const HelpTopic& topic);

} // namespace tk
