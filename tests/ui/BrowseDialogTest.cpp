// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Program.h"
#include "support/TempDir.h"
#include "support/TestEnvironment.h"
#include "support/UserInput.h"
#include "toolkit/qt/QtDialogs.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

using ::testing::ElementsAre;

namespace {

// The game browse's dialog, shown on a folder with a Linux game, a Windows game and other files.
class BrowseDialog : public ::testing::Test {
protected:
    // Puts six entries in the folder: five files of one byte and the folder id1. The dialog opens
    // with the first filter, *.exe, in force.
    BrowseDialog() {
        namespace fs = std::filesystem;
        for (const char* file : {"quake", "glquake.exe", "SETUP.EXE", "readme", "pak0.pak"})
            WriteBytes(dir.File(file), "x");
        // The name quake has no extension, so its execute permission is what can get it past the
        // *.exe filter; readme and pak0.pak have neither.
        fs::permissions(dir.File("quake"),
                        fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        fs::create_directory(dir.Path() / "id1");
        dialog = tk::MakeOpenFileDialog({"", "Executable files|*.exe|All files|*.*", dir.Dir(), true});
        dialog->show();
    }

    // The names the dialog lists in the folder, each with whether it can be chosen.
    std::vector<std::string> Listed() const {
        // The rows are read through the proxy, so the result is what is left after filtering. The
        // cast holds as long as the proxy sits directly on the dialog's QFileSystemModel.
        const QAbstractProxyModel& proxy = *dialog->proxyModel();
        const auto& files = *static_cast<const QFileSystemModel*>(proxy.sourceModel());
        const QModelIndex folder =
            proxy.mapFromSource(files.index(QString::fromStdString(dir.Path().string())));
        std::vector<std::string> names;
        for (int row = 0; row < proxy.rowCount(folder); ++row) {
            const QModelIndex entry = proxy.index(row, 0, folder);
            // An entry that is shown but greyed keeps its row and gets a suffix, so it can't pass
            // for one that may be chosen.
            const bool enabled = proxy.flags(entry).testFlag(Qt::ItemIsEnabled);
            names.push_back(entry.data().toString().toStdString() + (enabled ? "" : " (greyed)"));
        }
        // Sorting by byte value puts capitals first, SETUP.EXE before glquake.exe, whatever order
        // the dialog shows.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Declared before the dialog, so that the dialog is destroyed first.
    TempDir dir;
    std::unique_ptr<QFileDialog> dialog;
};

TEST_F(BrowseDialog, ExecutableFilesAreTheExeFilesAndTheFilesWithTheExecutePermission) {
    // QFileSystemModel reads folders in the background, so the rows arrive some time after show().
    EXPECT_TRUE(QTest::qWaitFor([&] { return Listed().size() == 4u; }));
    EXPECT_THAT(Listed(), ElementsAre("SETUP.EXE", "glquake.exe", "id1", "quake"));
}

TEST_F(BrowseDialog, AllFilesListsEveryFileAlsoWithoutAnExtension) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return Listed().size() == 4u; }));
    auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
    ASSERT_NE(types, nullptr);
    QTest::mouseClick(types, Qt::LeftButton);
    QAbstractItemView* entries = types->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(entries->window()));
    // Without this pause the next click could count as part of the one that opened the list, and
    // choose nothing.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // Row 1 is the second filter, All files.
    QTest::mouseClick(entries->viewport(), Qt::LeftButton, {},
                      entries->visualRect(entries->model()->index(1, 0)).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Listed().size() == 6u; }));
    EXPECT_THAT(Listed(), ElementsAre("SETUP.EXE", "glquake.exe", "id1", "pak0.pak", "quake", "readme"));
}

// The folder c:\ means nothing here: the first browse starts at home.
TEST(SettingsFileDialog, FirstOpensInTheHomeFolder) {
    const TempDir home;
    // With HOME empty, the expected folder comes from the password database.
    for (const std::string& value : {home.Path().string(), std::string()}) {
        const ScopedVariable homeVariable("HOME", value);
        Program program;
        program.Start();
        const std::string expected = value.empty() ? std::string(getpwuid(getuid())->pw_dir) : value;
        // Appending an empty path adds the closing slash: /tmp/x becomes /tmp/x/.
        EXPECT_EQ(program.formMain->dlgQdir.initialDir, (std::filesystem::path(expected) / "").string());
    }
}

} // namespace
