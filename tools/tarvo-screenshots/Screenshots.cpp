// SPDX-License-Identifier: GPL-3.0-or-later
// Writes PNG pictures of the start window, of the launch details of its choices, of the settings window on
// each of its tabs and in the pass-through view, of the help viewer on the 3Dfx topic and of an error
// message box.
//   tarvo_screenshots OUTPUT-FOLDER PROGRAM-FOLDER
// The windows start as the program does, in PROGRAM-FOLDER, which holds the shipped data and help files.
// On a screen scaled by other than 100 percent (QT_SCALE_FACTOR=2), each picture's name ends in the scale:
// start-200.png.
#include "toolkit/Application.h"
#include "toolkit/qt/HelpViewer.h"
#include "toolkit/qt/QtDialogs.h"
#include "toolkit/qt/Widgets.h"
#include "windows/LaunchDetails.h"
#include "windows/Start.h"
#include "windows/main.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPixmap>
#include <QTextBrowser>
#include <QThread>
#include <QWidget>
#include <iostream>

namespace {

void Settle() {
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

bool SaveWidget(QWidget& widget, const QString& path) {
    Settle();
    const bool saved = widget.grab().save(path);
    std::cout << (saved ? "wrote " : "failed to write ") << path.toStdString() << '\n';
    return saved;
}

bool Save(tk::Form& form, const QString& path) {
    form.Show();
    return SaveWidget(*tk::QtWidget(form), path);
}

// The file in folder of the picture of that name, rendered at the screen's scale.
QString ScreenshotPath(const QString& folder, const QString& name) {
    const int scale = qRound(qApp->devicePixelRatio() * 100);
    return folder + '/' + name + (scale == 100 ? "" : '-' + QString::number(scale)) + ".png";
}

} // namespace

int main(int argc, char** argv) {
    tk::Application application(argc, argv);
    application.SetTitle("Tarvo");
    if (argc != 3) {
        std::cerr << "usage: tarvo_screenshots OUTPUT-FOLDER PROGRAM-FOLDER\n";
        return 2;
    }
    const QString folder = QDir(argv[1]).absolutePath();
    QDir().mkpath(folder);
    QDir::setCurrent(argv[2]);
    SharedValues shared;
    TdlgStart dlgStart(shared);
    TformMain formMain(shared, dlgStart);
    dlgStart.formMain = &formMain;
    bool ok = Save(dlgStart, ScreenshotPath(folder, "start"));
    dlgStart.LaunchDetailsMenuClick();
    ok = Save(*dlgStart.LaunchDetailsWindow(), ScreenshotPath(folder, "launch-details")) && ok;
    dlgStart.LaunchDetailsWindow()->Hide();
    dlgStart.Hide();
    const std::pair<tk::TabSheet*, const char*> tabs[] = {{formMain.tsSetup, "setup"},
                                                          {formMain.tsQuake, "quake"},
                                                          {formMain.tsOpenGL, "opengl"},
                                                          {formMain.ts3Dfx, "3dfx"},
                                                          {formMain.tsDisc, "disclaimer"}};
    for (const auto& [tab, name] : tabs) {
        formMain.PageControl1->SetActivePage(*tab);
        ok = Save(formMain, ScreenshotPath(folder, QString("settings-") + name)) && ok;
    }
    formMain.cmbConfig->SetItemIndex(kPassThroughConfig);
    formMain.PageControl1->SetActivePage(*formMain.tsSetup);
    formMain.ApplyPassThroughView();
    ok = Save(formMain, ScreenshotPath(folder, "settings-pass-through")) && ok;
    formMain.Hide();
    tk::HelpViewer help;
    help.Open(QDir::current().filePath("Tarvo.hlp").toStdString(), {22, ""});
    ok = SaveWidget(help.Window(), ScreenshotPath(folder, "help-22")) && ok;
    help.Window().close();
    const auto box = tk::MakeMessageBox(QMessageBox::Critical, "Error", "Not a valid\rdirectory!");
    box->show();
    ok = SaveWidget(*box, ScreenshotPath(folder, "message-error")) && ok;
    return ok ? 0 : 1;
}
