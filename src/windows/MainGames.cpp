// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window's games and modifications: choosing, adding and removing them, the command and
// the working directory.
#include "platform/FileTests.h"
#include "platform/HomeFolder.h"
#include "platform/Paths.h"
#include "store/Catalogue.h"
#include "toolkit/Application.h"
#include "windows/main.h"

namespace {

constexpr int kLastFixedGame = 2; // games 0 to 2 have their roles in the launch outputs
constexpr const char* kFirstModification = "Normal Game";

// The program part of a command line: up to and including its first blank.
std::string ProgramPart(const std::string& command) {
    const std::size_t blank = command.find(' ');
    return blank == std::string::npos ? command : command.substr(0, blank + 1);
}

void ShowError(const std::string& text) {
    tk::Application::Instance().ShowErrorMessage(text);
}

} // namespace

// While a new name is typed nothing is loaded.
void TformMain::cmbGameChange() {
    if (shared.AddingGame)
        return;
    EndGameEdits();
    LoadChosenGame();
}

void TformMain::LoadChosenGame() {
    LoadGameInfo();
    shared.GameDir = edtWdir->Text();
    shared.GameCmd = edtCmd->Text();
}

// A name is added and saved with its new block; a refused one keeps the entry open with its text.
void TformMain::cmbGameExit() {
    if (!shared.AddingGame)
        return;
    const std::string name = cmbGame->Text();
    if (name.empty())
        return DropGameAdd();
    RefuseNumberLine(*cmbGame, name, store::kAsGameName);
    cmbGame->Add(name);
    cmbGame->SetEditable(false);
    cmbGame->SetItemIndex(cmbGame->Count() - 1);
    SaveFileInfo();
    shared.AddingGame = false;
}

// Nothing was added: the game selected before is shown again, and nothing is written.
void TformMain::DropGameAdd() {
    cmbGame->SetEditable(false);
    shared.AddingGame = false;
    cmbGame->SetItemIndex(gameAtAdd_);
    LoadChosenGame();
}

void TformMain::GamePopupPopup() {
    btnDummy->SetFocus();
    DelGameMenu->SetEnabled(cmbGame->ItemIndex() > kLastFixedGame);
}

void TformMain::NewGameMenuClick() {
    if (cmbGame->Count() >= store::kMostGames)
        return ShowError("No more games can be added: the game list holds at most " +
                         std::to_string(store::kMostGames) + " games.");
    EndGameEdits();
    gameAtAdd_ = cmbGame->ItemIndex();
    shared.AddingGame = true;
    cmbGame->SetEditable(true);
    cmbGame->SetText("");
    cmbGame->SetFocus();
    cmbMod->SetItems({kFirstModification});
    cmbMod->SetItemIndex(0);
    shared.ModCmds = {""};
    edtCmd->SetText("");
    edtWdir->SetText("");
    shared.GameDir.clear();
    shared.GameCmd.clear();
}

// No confirmation: the game that takes the removed one's place is shown, or the one before the last.
void TformMain::DelGameMenuClick() {
    EndGameEdits();
    const int g = cmbGame->ItemIndex();
    if (g <= kLastFixedGame)
        return;
    const int next = g == cmbGame->Count() - 1 ? g - 1 : g;
    DelGameInfo();
    LoadFileInfo();
    cmbGame->SetItemIndex(next);
    LoadChosenGame();
}

// While a new name is typed nothing is loaded; a choice ends a pending add first.
void TformMain::cmbModChange() {
    if (shared.AddingMod && cmbMod->Editable())
        return;
    EndGameEdits();
    edtCmd->SetText(ModCommand(cmbMod->ItemIndex()));
}

// An accepted name gets its command entry at once, the command field's text until that field is left,
// so that the list and ModCmds stay parallel; the add stays pending until then. A refused name keeps the
// entry open with its text.
void TformMain::cmbModExit() {
    if (!shared.AddingMod || !cmbMod->Editable())
        return;
    const std::string name = cmbMod->Text();
    if (name.empty())
        return DropModAdd();
    RefuseNumberLine(*cmbMod, name, store::kAsModificationName);
    cmbMod->Add(name);
    shared.ModCmds.resize(std::size_t(cmbMod->Count() - 1));
    shared.ModCmds.push_back(edtCmd->Text());
    cmbMod->SetEditable(false);
    cmbMod->SetItemIndex(cmbMod->Count() - 1);
}

// Nothing was added: the selected modification's command is shown again.
void TformMain::DropModAdd() {
    cmbMod->SetEditable(false);
    shared.AddingMod = false;
    edtCmd->SetText(ModCommand(cmbMod->ItemIndex()));
}

// Modification 0 is never removed, so Remove is offered only for the others.
void TformMain::ModPopupPopup() {
    btnDummy->SetFocus();
    DelModMenu->SetEnabled(cmbMod->ItemIndex() > 0);
}

// The command field keeps the program part of the command, ready for the new modification's options.
void TformMain::NewModMenuClick() {
    EndGameEdits();
    gameAtAdd_ = cmbGame->ItemIndex();
    shared.AddingMod = true;
    cmbMod->SetEditable(true);
    cmbMod->SetText("");
    cmbMod->SetFocus();
    edtCmd->SetText(ProgramPart(edtCmd->Text()));
}

// No confirmation; modification 0 stays. The one that takes the removed one's place is shown, or the one
// before the last.
void TformMain::DelModMenuClick() {
    EndGameEdits();
    const int i = cmbMod->ItemIndex();
    if (i <= 0)
        return;
    const int next = i == cmbMod->Count() - 1 ? i - 1 : i;
    if (std::size_t(i) < shared.ModCmds.size())
        shared.ModCmds.erase(shared.ModCmds.begin() + i);
    cmbMod->Delete(i);
    cmbMod->SetItemIndex(next);
    edtCmd->SetText(ModCommand(next));
    SaveFileInfo();
}

// Every exit saves, also after an ordinary edit. While a refused modification name is still open, the
// command waits for it.
void TformMain::edtCmdExit() {
    if (cmbMod->Editable())
        return;
    RefuseNumberLine(*edtCmd, edtCmd->Text(), store::kAsCommandLine);
    if (shared.AddingMod)
        return CompletePendingAdd();
    SaveFileInfo();
}

// The launch outputs put "Id1" and file names right behind the directory, so it keeps exactly one final
// separator. A directory typed from the home folder's "~" is checked and kept as the full path, which
// the games and the scripts can use.
void TformMain::edtWdirExit() {
    const std::string text = platform::ExpandHome(edtWdir->Text());
    RefuseNumberLine(*edtWdir, text, store::kAsWorkingDirectory);
    if (!text.empty()) {
        const std::string directory = platform::WithOneTrailingSeparator(text);
        if (!platform::DirectoryExists(directory))
            RefuseText(*edtWdir, "Not a valid\rdirectory!");
        edtWdir->SetText(directory);
    }
    CompletePendingAdd();
    SaveFileInfo();
}

void TformMain::edtQSpyappExit() {
    CompletePendingAdd();
    SaveFileInfo();
}

void TformMain::EndGameEdits() {
    btnDummy->SetFocus(); // a refusal stops here
    if (cmbGame->Editable())
        DropGameAdd();
    if (cmbMod->Editable())
        DropModAdd();
    CompletePendingAdd();
}

// The add is saved with the game and the modification it belongs to selected: a choice of another one
// reaches its handler only after the list has changed.
void TformMain::CompletePendingAdd() {
    if (!shared.AddingMod || cmbMod->Editable())
        return;
    const int added = cmbMod->Count() - 1;
    shared.ModCmds.resize(std::size_t(added));
    shared.ModCmds.push_back(edtCmd->Text());
    shared.AddingMod = false;
    const int game = cmbGame->ItemIndex();
    const int modification = cmbMod->ItemIndex();
    cmbGame->SetItemIndex(gameAtAdd_);
    cmbMod->SetItemIndex(added);
    SaveFileInfo();
    cmbGame->SetItemIndex(game);
    cmbMod->SetItemIndex(modification);
}

// A text the game list would take for a boundary is refused where it is entered, and nothing is saved.
void TformMain::RefuseNumberLine(tk::Control& field, const std::string& text, const char* as) {
    if (store::ReadsAsNumberLine(text))
        RefuseText(field, store::NumberLineRefusal(text, as));
}

// The window stays as it is, with the field focused, whatever the user was doing when it refused.
void TformMain::RefuseText(tk::Control& field, const std::string& message) {
    ShowError(message);
    tk::Form::RefuseExit(field);
}
