// SPDX-License-Identifier: GPL-3.0-or-later
// Tarvo in the program folder it is given, writing every game's console script, batch file and shell
// script as a launch does, once for each line it reads: the line is a mark put into the settings (mouse
// sensitivity and heap size), so that every file tells which write it comes from. It answers each with
// "done", or with the error or message the write met, on a line of its own.
#include "platform/IoError.h"
#include "support/ScriptedDialogs.h"
#include "toolkit/Application.h"
#include "windows/Start.h"
#include "windows/main.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: walk_driver PROGRAM-FOLDER\n";
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::filesystem::current_path(argv[1]);
    int qtArgc = 1;
    tk::Application application(qtArgc, argv);
    ScriptedDialogs dialogs;
    SharedValues shared;
    TdlgStart dlgStart(shared);
    dlgStart.AdoptSettingsWindow(std::make_unique<TformMain>(shared, dlgStart));
    TformMain& f = *dlgStart.formMain;
    std::string mark;
    while (std::getline(std::cin, mark)) {
        f.edtSens->SetText(mark);
        f.edtMem->SetText(mark);
        std::string answer = "done";
        try {
            const std::vector<output::UnwrittenFile> unwritten = f.SaveCfgAndBat();
            if (!unwritten.empty())
                answer = output::UnwrittenFilesText(unwritten);
        } catch (const platform::IoError& error) {
            answer = error.what();
        }
        if (!dialogs.shown.empty())
            answer = dialogs.shown.back().text;
        dialogs.shown.clear();
        std::cout << answer << std::endl;
    }
    return 0;
}
