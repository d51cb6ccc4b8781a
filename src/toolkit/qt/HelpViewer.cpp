// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/HelpViewer.h"

#include "toolkit/qt/Text.h"
#include "toolkit/shared/HelpPage.h"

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

// Shows one help topic at a time and keeps the path walked through them. Open, followed links and
// the Contents button go through Go, which enters an anchor in history_ and then calls
// ShowCurrent, while Back and Forward step within history_ and call ShowCurrent themselves.
// ShowCurrent alone fills the browser and sets whether Back and Forward are enabled, so every
// change to history_ has to be followed by it.
constexpr int kWidth = 560;
constexpr int kHeight = 480;

QPushButton* AddButton(QHBoxLayout& row, const char* caption, const QKeySequence& key) {
    auto* button = new QPushButton(caption);
    button->setShortcut(key);
    button->setFocusPolicy(Qt::TabFocus);
    row.addWidget(button);
    return button;
}

} // namespace

// Putting the browser and the buttons into window_'s layout makes them its children, so window_
// deletes them and the plain pointers are good for as long as it lives.
HelpViewer::HelpViewer() : window_(std::make_unique<QWidget>()), browser_(new QTextBrowser) {
    window_->setWindowTitle("Tarvo Help");
    window_->resize(kWidth, kHeight);
    auto* buttons = new QHBoxLayout;
    back_ = AddButton(*buttons, "Back", QKeySequence::Back);
    forward_ = AddButton(*buttons, "Forward", QKeySequence::Forward);
    contents_ = AddButton(*buttons, "Contents", QKeySequence(Qt::ALT | Qt::Key_Home));
    buttons->addStretch();
    auto* layout = new QVBoxLayout(window_.get());
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    // Otherwise the browser would load a clicked link itself, past history_; it still reports the
    // click through anchorClicked.
    browser_->setOpenLinks(false);
    QObject::connect(browser_, &QTextBrowser::anchorClicked, browser_,
                     [this](const QUrl& link) { FollowLink(link); });
    QObject::connect(back_, &QAbstractButton::clicked, browser_, [this] {
        history_.Back();
        ShowCurrent();
    });
    QObject::connect(forward_, &QAbstractButton::clicked, browser_, [this] {
        history_.Forward();
        ShowCurrent();
    });
    QObject::connect(contents_, &QAbstractButton::clicked, browser_, [this] { Go(kHelpContents); });
    QObject::connect(new QShortcut(Qt::Key_Escape, window_.get()), &QShortcut::activated, window_.get(),
                     &QWidget::close);
}

HelpViewer::~HelpViewer() = default;

void HelpViewer::Open(const std::string& helpFile, const HelpTopic& topic) {
    // Set before Go, because ShowCurrent reads the file at this path.
    helpFile_ = helpFile;
    Go(HelpAnchor(topic));
    // A viewer already on screen stays where it is. The placing comes before activateWindow, while
    // the active window is still the one help was asked from.
    if (!window_->isVisible())
        CentreOnActiveWindow();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void HelpViewer::Go(const std::string& anchor) {
    history_.Go(anchor);
    ShowCurrent();
}

void HelpViewer::ShowCurrent() {
    QFile file(ToQt(helpFile_));
    // The file is read anew for each topic shown; one that cannot be opened is passed on as
    // nullopt.
    const std::optional<std::string> page =
        file.open(QIODevice::ReadOnly) ? std::optional(file.readAll().toStdString()) : std::nullopt;
    const std::string path = QFileInfo(file).absoluteFilePath().toStdString();
    browser_->setHtml(QString::fromStdString(HelpTopicHtml(page, path, history_.Current())));
    back_->setEnabled(history_.CanGoBack());
    forward_->setEnabled(history_.CanGoForward());
}

void HelpViewer::FollowLink(const QUrl& link) {
    // "#setup" is followed; "page.html" and "page.html#setup" are ignored, since both have a path.
    if (link.hasFragment() && link.path().isEmpty())
        Go(link.fragment().toStdString());
}

// Centred on the window help was asked from, kept on that window's screen.
void HelpViewer::CentreOnActiveWindow() {
    // Null when none of the program's windows is active; the middle of the primary screen serves
    // then.
    const QWidget* from = QApplication::activeWindow();
    QScreen* screen = from != nullptr ? from->screen() : QGuiApplication::primaryScreen();
    const QPoint centre =
        from != nullptr ? from->frameGeometry().center() : screen->availableGeometry().center();
    QRect placed(QPoint(), window_->frameGeometry().size());
    placed.moveCenter(centre);
    const QRect room = screen->availableGeometry();
    // On a screen from 0 to 1919, a frame 560 wide with its left edge at 1500 is moved back to
    // 1359. The max comes last, so a window wider than the screen keeps its left edge in view.
    placed.moveLeft(std::max(room.left(), std::min(placed.left(), room.right() - placed.width())));
    placed.moveTop(std::max(room.top(), std::min(placed.top(), room.bottom() - placed.height())));
    window_->move(placed.topLeft());
}

} // namespace tk
