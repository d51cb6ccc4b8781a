// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/HelpViewer.h"

#include "toolkit/Text.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

namespace tk {
namespace {

// The text goes into the markup as it is, so callers escape the paths and names they put in it.
QString NotFound(const QString& what) {
    return "<h3>Help is not available</h3><p>" + what + "</p>";
}

// The HTML of the topic with this id; empty when the page has none.
std::string HelpSection(const std::string& page, const std::string& anchor) {
    // The tag must match to the letter, with id as its only attribute. The closing quote keeps
    // "context-1" from finding the topic "context-12".
    const std::string start = "<div id=\"" + anchor + "\">";
    const auto begin = page.find(start);
    if (begin == std::string::npos)
        return {};
    // A topic ends at the first closing tag, so it can hold no div of its own; with no closing tag
    // it runs to the end of the page.
    const auto end = page.find("</div>", begin);
    const auto content = begin + start.size();
    return page.substr(content, end == std::string::npos ? std::string::npos : end - content);
}

} // namespace

// A context number wins over a name: 12 with "Setup" gives "context-12", 0 with "Setup" gives
// "Setup".
std::string HelpAnchor(const HelpTopic& topic) {
    return topic.context != 0 ? "context-" + std::to_string(topic.context) : topic.name;
}

HelpViewer::HelpViewer() : browser_(std::make_unique<QTextBrowser>()) {
    browser_->setWindowTitle("Tarvo Help");
    browser_->resize(560, 480);
    // The browser only reports a clicked link; FollowLink then reads the topic from the help file.
    browser_->setOpenLinks(false);
    QObject::connect(browser_.get(), &QTextBrowser::anchorClicked, browser_.get(),
                     [this](const QUrl& link) { FollowLink(link); });
}

HelpViewer::~HelpViewer() = default;

void HelpViewer::Open(const std::string& helpFile, const HelpTopic& topic) {
    helpFile_ = helpFile;
    ShowTopic(HelpAnchor(topic));
    browser_->show();
    browser_->raise();
}

void HelpViewer::ShowTopic(const std::string& anchor) {
    QFile file(ToQt(helpFile_));
    const QString path = QFileInfo(file).absoluteFilePath().toHtmlEscaped();
    if (!file.open(QIODevice::ReadOnly)) {
        browser_->setHtml(NotFound("The help file " + path + " could not be read."));
        return;
    }
    const std::string section = HelpSection(file.readAll().toStdString(), anchor);
    // A topic that is there but empty is reported like a missing one.
    if (section.empty()) {
        browser_->setHtml(NotFound("The help file " + path + " has no topic " +
                                   QString::fromStdString(anchor).toHtmlEscaped() + "."));
        return;
    }
    browser_->setHtml(QString::fromUtf8(section));
}

void HelpViewer::FollowLink(const QUrl& link) {
    // Only a bare "#id" is followed; a link with a path, such as "page.html#id", does nothing.
    if (link.hasFragment() && link.path().isEmpty())
        ShowTopic(link.fragment().toStdString());
}

} // namespace tk
