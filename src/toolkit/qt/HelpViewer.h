// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Dialogs.h"
#include "toolkit/shared/HelpHistory.h"

#include <memory>
#include <string>

class QAbstractButton;
class QTextBrowser;
class QUrl;
class QWidget;

namespace tk {

// The viewer shows one topic of the help file (toolkit/shared/HelpPage.h) at a time; a link to "#id"
// opens that topic. Back and Forward walk the topics shown, Contents opens the contents topic, Esc closes the
// viewer. It keeps its size and place while the program runs.
class HelpViewer {
public:
    HelpViewer();
    ~HelpViewer();
    // A viewer that is not shown opens centred on the window that is active now: the one help was asked
    // from.
    void Open(const std::string& helpFile, const HelpTopic& topic);

    QWidget& Window() { return *window_; }
    QTextBrowser& Browser() { return *browser_; }
    QAbstractButton& BackButton() { return *back_; }
    QAbstractButton& ForwardButton() { return *forward_; }
    QAbstractButton& ContentsButton() { return *contents_; }

private:
    void Go(const std::string& anchor);
    void ShowCurrent();
    void FollowLink(const QUrl& link);
    void CentreOnActiveWindow();

    std::unique_ptr<QWidget> window_;
    QTextBrowser* browser_;
    QAbstractButton* back_;
    QAbstractButton* forward_;
    QAbstractButton* contents_;
    std::string helpFile_;
    HelpHistory history_;
};

} // namespace tk
