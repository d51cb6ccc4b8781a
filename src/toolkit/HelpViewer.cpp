#include "toolkit/HelpViewer.h"

#include "toolkit/Text.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

namespace tk {

std::string HelpAnchor(const HelpTopic& topic) {
    return topic.context != 0 ? "context-" + std::to_string(topic.context) : topic.name;
}

HelpViewer::HelpViewer() : browser_(std::make_unique<QTextBrowser>()) {
    browser_->setWindowTitle("Tarvo Help");
    browser_->resize(560, 480);
    browser_->setOpenExternalLinks(true);
}

HelpViewer::~HelpViewer() = default;

void HelpViewer::Open(const std::string& helpFile, const HelpTopic& topic) {
    const QFileInfo file(ToQt(helpFile));
    if (!file.exists()) {
        browser_->setHtml("<h3>Help is not available</h3><p>The help file " +
                          file.absoluteFilePath().toHtmlEscaped() + " was not found.</p>");
    } else {
        QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
        url.setFragment(ToQt(HelpAnchor(topic)));
        browser_->setSource(url, QTextDocument::HtmlResource);
    }
    browser_->show();
    browser_->raise();
}

} // namespace tk
