// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window's side of the game catalogue.
#include "windows/Start.h"
#include "windows/main.h"

#include "platform/IoError.h"
#include "store/Catalogue.h"
#include "store/TextFile.h"
#include "toolkit/Application.h"

// Moves games, modifications and commands between the catalogue file and the window's controls.
// Loads go through LoadCatalogue and leave the controls alone when it returns nothing; saves and
// removals go through ReadCatalogue, which throws when the file is missing, before anything is
// rewritten. The entries of cmbMod and shared.ModCmds run in parallel, so an index into one serves
// for the other.
std::string TformMain::CataloguePath() const {
    return shared.AppDir + "Tarvo.ini";
}

// The catalogue's lines for a load. Selection lines that are no numbers do not make the file unread: a save
// writes them anew and keeps every game block. Games behind the 99th do: the list shows the first 99 of
// them, and a save would write over the rest.
std::optional<std::vector<std::string>> TformMain::LoadCatalogue() {
    std::optional<std::vector<std::string>> lines;
    shared.Unread.LoadCheckingWhole(CataloguePath(), [&] {
        lines = store::ReadTextFile(CataloguePath());
        return !lines || !store::HoldsMoreGames(*lines);
    });
    return lines;
}

// Said once, at start-up, as of a file that failed to read.
void TformMain::ReportGamesNotListed(const std::vector<std::string>& lines) const {
    if (store::HoldsMoreGames(lines))
        tk::Application::Instance().HandleException(
            platform::IoError("Reading", CataloguePath(), store::kMoreGamesThanListed));
}

// A save or a removal rewrites the catalogue with what it makes of the lines it reads: the catalogue must be
// there, and its bytes read. Lines that have come to hold more games since the last load are not changed
// either.
void TformMain::ChangeCatalogue(const store::LinesChange& change) const {
    shared.Unread.RefuseSaveIfUnread(CataloguePath());
    store::UpdateTextFile(CataloguePath(), [&](std::vector<std::string> lines) {
        if (store::HoldsMoreGames(lines))
            throw platform::IoError("Saving", CataloguePath(), store::kMoreGamesThanListed);
        return change(std::move(lines));
    });
}

std::string TformMain::ModCommand(int i) const {
    // An index of -1, for no selection, or one past the stored commands gives an empty command.
    return i >= 0 && std::size_t(i) < shared.ModCmds.size() ? shared.ModCmds[std::size_t(i)] : std::string();
}

void TformMain::LoadFileInfo() {
    if (const auto lines = LoadCatalogue())
        ShowGameList(*lines);
}

void TformMain::ShowGameList(const std::vector<std::string>& lines) {
    const store::GameList list = store::ReadGameList(lines);
    cmbGame->SetItems(list.names);
    if (list.quakeSpy)
        edtQSpyapp->SetText(*list.quakeSpy);
    // The game is selected first because ShowGame reads the block of the selected index.
    cmbGame->SetItemIndex(0);
    ShowGame(lines);
}

void TformMain::LoadGameInfo() {
    if (const auto lines = LoadCatalogue())
        ShowGame(*lines);
}

void TformMain::ShowGame(const std::vector<std::string>& lines) {
    const store::GameBlock block = store::ReadGameBlock(lines, cmbGame->ItemIndex());
    cmbMod->Clear();
    // Emptied together with cmbMod, or the old game's commands would sit under the new game's
    // modifications.
    shared.ModCmds.clear();
    edtWdir->SetText(block.directory);
    for (const auto& modification : block.modifications) {
        cmbMod->Add(modification.name);
        shared.ModCmds.push_back(modification.command);
    }
    cmbMod->SetItemIndex(0);
    edtCmd->SetText(shared.ModCmds.empty() ? std::string() : shared.ModCmds.front());
}

void TformMain::InitGameMod() {
    if (const auto lines = LoadCatalogue())
        RestoreGameMod(*lines);
}

void TformMain::RestoreGameMod(const std::vector<std::string>& lines) {
    const store::Selection selection = store::ReadSelection(lines, CataloguePath());
    cmbGame->SetItemIndex(selection.game);
    dlgStart.SelectGame(selection.game);
    // ShowGame leaves the first modification selected with its command, so the stored choice has
    // to follow it. For a selection of game 2 and modification 1, it shows game 2 with ModCmds[0],
    // and the lines below then switch to ModCmds[1].
    ShowGame(lines);
    cmbMod->SetItemIndex(selection.modification);
    dlgStart.ShowModifications(cmbMod->Entries());
    edtCmd->SetText(ModCommand(cmbMod->ItemIndex()));
}

void TformMain::SaveFileInfo() {
    store::GameBlock block{cmbGame->Text(), edtWdir->Text(), {}};
    for (int k = 0; k < cmbMod->Count(); ++k)
        block.modifications.push_back({cmbMod->Item(k), ModCommand(k)});
    const store::Selection selection{cmbGame->ItemIndex(), cmbMod->ItemIndex()};
    ChangeCatalogue([&](std::vector<std::string> lines) {
        store::RefuseMisreadBlock(lines, selection, shared.AddingGame, block);
        return store::SaveGame(std::move(lines), selection, shared.AddingGame, block, edtQSpyapp->Text());
    });
    shared.AddingGame = false;
    shared.GameDir = edtWdir->Text();
    shared.GameCmd = edtCmd->Text();
}

void TformMain::DelGameInfo() {
    ChangeCatalogue([&](const std::vector<std::string>& lines) {
        return store::DeleteGame(lines, cmbGame->ItemIndex());
    });
}
