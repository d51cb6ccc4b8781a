// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/HelpViewer.h"

#include "toolkit/qt/Text.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace tk {
namespace {

// Shows topics cut out of one HTML help file and keeps a history of those visited. Open, links and
// the Contents button all go through Go, which updates the history, then through Step, which sets
// the position and the button states, to ShowTopic, which reads the file and fills the browser.
// history_ and at_ are shared by these steps: at_ must index an entry, so Go has to run before the
// first Step.
constexpr const char* kContentsTopic = "HelpContents1";
constexpr int kWidth = 560;
constexpr int kHeight = 480;

QString NotFound(const QString& what) {
    return "<h3>Help is not available</h3><p>" + what + "</p>";
}

// The HTML of the topic with this id; empty when the page has none.
std::string HelpSection(const std::string& page, const std::string& anchor) {
    const std::string start = "<div id=\"" + anchor + "\">";
    const auto begin = page.find(start);
    if (begin == std::string::npos)
        return {};
    // The first closing div tag after the start ends the topic, so a topic must not contain a div
    // of its own. Without a closing tag the rest of the page is taken.
    const auto end = page.find("</div>", begin);
    const auto content = begin + start.size();
    return page.substr(content, end == std::string::npos ? std::string::npos : end - content);
}

QPushButton* AddButton(QHBoxLayout& row, const char* caption, const QKeySequence& key) {
    auto* button = new QPushButton(caption);
    button->setShortcut(key);
    button->setFocusPolicy(Qt::TabFocus);
    row.addWidget(button);
    return button;
}

} // namespace

// A nonzero context wins over the name: context 12 gives "context-12" even when a name is set too.
std::string HelpAnchor(const HelpTopic& topic) {
    return topic.context != 0 ? "context-" + std::to_string(topic.context) : topic.name;
}

HelpViewer::HelpViewer() : window_(std::make_unique<QWidget>()), browser_(new QTextBrowser) {
    window_->setWindowTitle("Tarvo Help");
    window_->resize(kWidth, kHeight);
    auto* buttons = new QHBoxLayout;
    back_ = AddButton(*buttons, "Back", QKeySequence::Back);
    forward_ = AddButton(*buttons, "Forward", QKeySequence::Forward);
    contents_ = AddButton(*buttons, "Contents", QKeySequence(Qt::ALT | Qt::Key_Home));
    buttons->addStretch();
    auto* layout = new QVBoxLayout(window_.get());
    // The layout hands the buttons and the browser to the window as children, so the raw pointers
    // stay valid as long as window_ does.
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    // With link opening off, the browser only reports a click, and FollowLink decides where it
    // leads; otherwise its own navigation would bypass history_.
    browser_->setOpenLinks(false);
    QObject::connect(browser_, &QTextBrowser::anchorClicked, browser_,
                     [this](const QUrl& link) { FollowLink(link); });
    QObject::connect(back_, &QAbstractButton::clicked, browser_, [this] { Step(-1); });
    QObject::connect(forward_, &QAbstractButton::clicked, browser_, [this] { Step(1); });
    QObject::connect(contents_, &QAbstractButton::clicked, browser_, [this] { Go(kContentsTopic); });
    QObject::connect(new QShortcut(Qt::Key_Escape, window_.get()), &QShortcut::activated, window_.get(),
                     &QWidget::close);
}

HelpViewer::~HelpViewer() = default;

void HelpViewer::Open(const std::string& helpFile, const HelpTopic& topic) {
    helpFile_ = helpFile;
    Go(HelpAnchor(topic));
    if (!window_->isVisible())
        CentreOnActiveWindow();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

// A new topic ends the walk forward from the one shown.
void HelpViewer::Go(const std::string& anchor) {
    // With history A, B, C and B shown, going to D cuts C and leaves A, B, D with at_ at 2. Going
    // to the topic already shown adds no entry but still reads and shows it again.
    if (history_.empty() || history_[at_] != anchor) {
        if (!history_.empty())
            history_.resize(at_ + 1);
        history_.push_back(anchor);
        at_ = history_.size() - 1;
    }
    Step(0);
}

void HelpViewer::Step(int by) {
    // The sum is made in a signed type because by can be -1. There is no range check: the Back and
    // Forward buttons are disabled at the ends of the history, which keeps at_ inside it.
    at_ = std::size_t(std::ptrdiff_t(at_) + by);
    ShowTopic(history_[at_]);
    back_->setEnabled(at_ > 0);
    forward_->setEnabled(at_ + 1 < history_.size());
}

void HelpViewer::ShowTopic(const std::string& anchor) {
    // The file is read anew for every topic, so a changed help file shows without a restart. Path
    // and anchor are escaped because the messages are themselves HTML.
    QFile file(ToQt(helpFile_));
    const QString path = QFileInfo(file).absoluteFilePath().toHtmlEscaped();
    if (!file.open(QIODevice::ReadOnly)) {
        browser_->setHtml(NotFound("The help file " + path + " could not be read."));
        return;
    }
    const std::string section = HelpSection(file.readAll().toStdString(), anchor);
    if (section.empty()) {
        browser_->setHtml(NotFound("The help file " + path + " has no topic " +
                                   QString::fromStdString(anchor).toHtmlEscaped() + "."));
        return;
    }
    browser_->setHtml(QString::fromUtf8(section));
}

void HelpViewer::FollowLink(const QUrl& link) {
    // Only links within the page, such as "#id", are followed; a link with a path does nothing.
    if (link.hasFragment() && link.path().isEmpty())
        Go(link.fragment().toStdString());
}

// Centred on the window help was asked from, kept on that window's screen.
void HelpViewer::CentreOnActiveWindow() {
    const QWidget* from = QApplication::activeWindow();
    QScreen* screen = from != nullptr ? from->screen() : QGuiApplication::primaryScreen();
    const QPoint centre =
        from != nullptr ? from->frameGeometry().center() : screen->availableGeometry().center();
    QRect placed(QPoint(), window_->frameGeometry().size());
    placed.moveCenter(centre);
    const QRect room = screen->availableGeometry();
    // The upper limit is applied first and the lower one last, so a window wider than the screen
    // keeps its left edge visible. With room from 0 to 1919 and a width of 560, left is at most
    // 1359.
    placed.moveLeft(std::max(room.left(), std::min(placed.left(), room.right() - placed.width())));
    placed.moveTop(std::max(room.top(), std::min(placed.top(), room.bottom() - placed.height())));
    window_->move(placed.topLeft());
}

} // namespace tk
