/*
 * Shows the program's messages, file choice and help with Qt's own windows. Texts come in as 8-bit
 * strings, are converted for Qt, and a chosen path is converted back on its way out. The help
 * viewer is made on the first request and used again for later ones.
 */
#include "toolkit/QtDialogs.h"

#include "toolkit/Text.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace tk {
namespace {

void ShowBox(QMessageBox::Icon icon, const std::string& caption, const std::string& text) {
    QMessageBox box(icon, ToQt(caption), MessageText(text), QMessageBox::Ok);
    box.exec();
}

// "Executable files|*.exe|All files|*.*" becomes "Executable files (*.exe);;All files (*.*)".
QString QtFilter(const std::string& filter) {
    // Names and patterns alternate, so the loop takes two parts at a time and drops a last name
    // without a pattern. "Images|*.png;*.bmp" becomes "Images (*.png *.bmp)", as Qt separates
    // patterns by spaces.
    const QStringList parts = ToQt(filter).split('|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        entries << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
    return entries.join(";;");
}

} // namespace

QtDialogs::QtDialogs() = default;
QtDialogs::~QtDialogs() = default;

void QtDialogs::ShowMessage(const std::string& caption, const std::string& text) {
    ShowBox(QMessageBox::NoIcon, caption, text);
}

void QtDialogs::ShowError(const std::string& caption, const std::string& text) {
    ShowBox(QMessageBox::Critical, caption, text);
}

std::optional<std::string> QtDialogs::OpenFile(const OpenFileRequest& request) {
    const QString chosen = QFileDialog::getOpenFileName(nullptr, ToQt(request.title),
                                                        ToQt(request.initialDir), QtFilter(request.filter));
    // An empty path means that the user cancelled.
    if (chosen.isEmpty())
        return std::nullopt;
    return FromQt(chosen);
}

void QtDialogs::ShowHelp(const std::string& helpFile, const HelpTopic& topic) {
    if (!helpViewer_)
        helpViewer_ = std::make_unique<HelpViewer>();
    helpViewer_->Open(helpFile, topic);
}

} // namespace tk
