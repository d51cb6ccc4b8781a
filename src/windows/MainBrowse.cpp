// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window's two browse buttons, which share one file-open dialog.
#include "platform/FileTests.h"
#include "platform/Paths.h"
#include "toolkit/Application.h"
#include "windows/main.h"

namespace {

std::optional<std::string> ChooseFile(const tk::OpenFileRequest& request) {
    return tk::Application::Instance().GetDialogs().OpenFile(request);
}

} // namespace

// The chosen program's folder becomes the game's directory and its name the selected modification's
// command. Without a game folder to start in, the dialog opens where it was last.
void TformMain::btnQdirClic() {
    if (platform::DirectoryExists(shared.GameDir))
        dlgQdir.initialDir = shared.GameDir;
    const auto path = ChooseFile(dlgQdir);
    if (!path)
        return;
    CompletePendingAdd();
    const std::string folder = platform::DirectoryPart(*path);
    const std::string program = path->substr(folder.size());
    shared.GameDir = folder;
    shared.GameCmd = program;
    edtWdir->SetText(folder);
    edtCmd->SetText(program);
    SaveFileInfo();
}

// Nothing is saved here: the path reaches the catalogue with the next save.
void TformMain::btnQspyClick() {
    if (!shared.QSpyDir.empty())
        dlgQdir.initialDir = shared.QSpyDir;
    const auto path = ChooseFile(dlgQdir);
    if (!path)
        return;
    shared.QSpyDir = platform::DirectoryPart(*path);
    edtQSpyapp->SetText(*path);
}
