// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/QtDialogs.h"

#include "toolkit/qt/Text.h"

#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace tk {
namespace {

// The window system draws the caption beside its own buttons in the title bar; this much room is kept for
// them, so that a box as narrow as a short text still shows its caption whole.
constexpr int kTitleButtonsWidth = 128;

void ShowBox(QMessageBox::Icon icon, const std::string& caption, const std::string& text) {
    MakeMessageBox(icon, caption, text)->exec();
}

// "Executable files|*.exe|All files|*.*" becomes "Executable files (*.exe);;All files (*.*)".
QString QtFilter(const std::string& filter) {
    const QStringList parts = ToQt(filter).split('|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        entries << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
    return entries.join(";;");
}

// The patterns of each filter entry; "*.*" names every file, as it does on Windows, also a file without
// an extension.
std::vector<QStringList> FilterPatterns(const std::string& filter) {
    const QStringList parts = ToQt(filter).split('|');
    std::vector<QStringList> entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(';');
        patterns.replaceInStrings(QStringLiteral("*.*"), QStringLiteral("*"));
        entries.push_back(patterns);
    }
    return entries;
}

// Decides which files the dialog lists: those the chosen entry's patterns name and, under the first entry,
// the ones that carry the execute permission, as programs without an extension do. Folders are always
// listed. The dialog's own name filter only greys out what it does not name, and this list takes the grey
// away from what it lists.
class ListedFiles : public QSortFilterProxyModel {
public:
    ListedFiles(std::vector<QStringList> entries, QFileDialog& dialog)
        : QSortFilterProxyModel(&dialog), entries_(std::move(entries)) {
        QObject::connect(&dialog, &QFileDialog::filterSelected, this, [this, &dialog](const QString& filter) {
            entry_ = std::max<qsizetype>(0, dialog.nameFilters().indexOf(filter));
            invalidateFilter();
        });
    }

    void setSourceModel(QAbstractItemModel* model) override {
        QSortFilterProxyModel::setSourceModel(model);
        if (auto* files = qobject_cast<QFileSystemModel*>(model))
            files->setNameFilterDisables(true);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return QSortFilterProxyModel::flags(index) | Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (files == nullptr || std::size_t(entry_) >= entries_.size())
            return true;
        const QFileInfo file = files->fileInfo(files->index(row, 0, parent));
        return file.isDir() || (entry_ == 0 && file.isExecutable()) ||
               QDir::match(entries_[std::size_t(entry_)], file.fileName());
    }

private:
    std::vector<QStringList> entries_;
    qsizetype entry_ = 0;
};

} // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(int icon, const std::string& caption, const std::string& text) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Icon(icon), ToQt(caption), MessageText(text),
                                             QMessageBox::Ok);
    // A message may quote a game's output, which is shown as it is, never as markup.
    box->setTextFormat(Qt::PlainText);
    QFont titleFont = box->font();
    titleFont.setBold(true);
    const int width = QFontMetrics(titleFont).horizontalAdvance(box->windowTitle()) + kTitleButtonsWidth;
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(),
                      0, 1, grid->columnCount());
    return box;
}

QtDialogs::QtDialogs() = default;
QtDialogs::~QtDialogs() = default;

void QtDialogs::ShowMessage(const std::string& caption, const std::string& text) {
    ShowBox(QMessageBox::NoIcon, caption, text);
}

void QtDialogs::ShowError(const std::string& caption, const std::string& text) {
    ShowBox(QMessageBox::Critical, caption, text);
}

void QtDialogs::ShowInformation(const std::string& caption, const std::string& text) {
    ShowBox(QMessageBox::Information, caption, text);
}

std::unique_ptr<QFileDialog> MakeOpenFileDialog(const OpenFileRequest& request) {
    auto dialog = std::make_unique<QFileDialog>(nullptr, ToQt(request.title), ToQt(request.initialDir),
                                                QtFilter(request.filter));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    if (request.executablesInFirstFilter) {
        // Only Qt's own dialog, not the desktop's, takes its list of files from a model of ours.
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->setProxyModel(new ListedFiles(FilterPatterns(request.filter), *dialog));
    }
    return dialog;
}

// The chosen path comes back with the platform's own separators, as every directory value holds them.
std::optional<std::string> QtDialogs::OpenFile(const OpenFileRequest& request) {
    const auto dialog = MakeOpenFileDialog(request);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    return FromQt(QDir::toNativeSeparators(dialog->selectedFiles().constFirst()));
}

void QtDialogs::ShowHelp(const std::string& helpFile, const HelpTopic& topic) {
    if (!helpViewer_)
        helpViewer_ = std::make_unique<HelpViewer>();
    helpViewer_->Open(helpFile, topic);
}

} // namespace tk
