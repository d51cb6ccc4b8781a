// SPDX-License-Identifier: GPL-3.0-or-later
// What a launch produces from the settings window: options, Glide environment, scripts and batch files.
#include "windows/main.h"

#include "output/GameFiles.h"
#include "output/UnwrittenFiles.h"
#include "platform/Environment.h"
#include "platform/FolderLocks.h"
#include "store/Excerpt.h"
#include "store/RewriteFile.h"
#include "toolkit/Application.h"

namespace {

void WritePlannedFile(const output::PlannedFile& file, store::FileRewrites& rewrites) {
    switch (file.writing) {
    case output::Writing::Always:
        return rewrites.Rewrite(file.path, file.bytes);
    case output::Writing::IfChanged:
        rewrites.RewriteIfChanged(file.path, file.bytes);
        return;
    case output::Writing::ProgramIfChanged:
        rewrites.RewriteIfChanged(file.path, file.bytes, store::WriteAll, store::Flush::None,
                                  store::NewFile::Program);
        return;
    }
}

void ReportUnwritable(const std::string& kind, const output::GameFolder& game) {
    tk::Application::Instance().ShowErrorMessage("Unable to write " + kind + " file for\r" +
                                                 store::Excerpt(game.name) +
                                                 "\rCheck your working directory.");
}

// Writes one game's files of one walk in their order. A file that cannot be written leaves the game's later
// files of the walk as they are; it is noted, and the walk goes on with the next game.
void WriteGameFiles(const output::GameFolder& game, const std::vector<output::PlannedFile>& files,
                    store::FileRewrites& rewrites, std::vector<output::UnwrittenFile>& unwritten) {
    try {
        for (const output::PlannedFile& file : files)
            WritePlannedFile(file, rewrites);
    } catch (const platform::IoError& error) {
        unwritten.push_back({game, error.what()});
    }
}

// The console script walk: a game without a folder for its script gets the message.
void WriteScripts(const output::GameFilesPlan& plan, store::FileRewrites& rewrites,
                  std::vector<output::UnwrittenFile>& unwritten) {
    for (const output::GameFiles& files : plan.games) {
        if (files.scriptError) {
            unwritten.push_back({files.game, files.scriptError->what()});
            continue;
        }
        if (files.noScriptFolder)
            ReportUnwritable(".cfg", files.game);
        WriteGameFiles(files.game, files.scriptFiles, rewrites, unwritten);
    }
}

void WriteBatches(const output::GameFilesPlan& plan, store::FileRewrites& rewrites,
                  std::vector<output::UnwrittenFile>& unwritten) {
    for (const output::GameFiles& files : plan.games) {
        if (!files.folderExists)
            ReportUnwritable(".bat", files.game);
        WriteGameFiles(files.game, files.batchFiles, rewrites, unwritten);
    }
}

std::vector<std::string> DirectoriesOf(const std::vector<output::GameFolder>& games) {
    std::vector<std::string> directories;
    for (const output::GameFolder& game : games)
        directories.push_back(game.directory);
    return directories;
}

} // namespace

output::SystemOptions TformMain::SystemOptionsOfControls() const {
    return {cmbRes->ItemIndex(), chbWin->Checked(),     edtMem->Text(),
            chbSound->Checked(), chbCDaudio->Checked(), chbJoy->Checked()};
}

output::GlideSettings TformMain::GlideSettingsOfControls() const {
    return {cmbRefresh->Text(),    chbRSync->Checked(),   chbGamma->Checked(), edtGamma->Text(),
            chbLogo->Checked(),    chbVsync->Checked(),   chbTmap->Checked(),  chbLens->Checked(),
            chbFastmem->Checked(), chbFastPCI->Checked(), cmbOverClk->Text()};
}

// The refresh rate and the clock come from the controls, every other value from the saved record, which
// holds at most 10 characters of the gamma text.
output::GlideSettings TformMain::GlideSettingsOfLaunch(const store::TCfgRecord& saved) const {
    output::GlideSettings settings = GlideSettingsOfControls();
    settings.refreshSync = saved.Flag(store::CfgField::RSync);
    settings.gamma = saved.Flag(store::CfgField::Gamma);
    settings.gammaValue = saved.Text(store::CfgField::GammaValue);
    settings.logo = saved.Flag(store::CfgField::Logo);
    settings.bufferSwapSync = saved.Flag(store::CfgField::Vsync);
    settings.textureMapping = saved.Flag(store::CfgField::Tmap);
    settings.lensFlare = saved.Flag(store::CfgField::Lens);
    settings.fastMemory = saved.Flag(store::CfgField::Fastmem);
    settings.fastPciRead = saved.Flag(store::CfgField::FastPCI);
    return settings;
}

void TformMain::SetEnvVars(const std::vector<output::GlideVariable>& variables) {
    for (const output::GlideVariable& variable : variables)
        platform::SetEnvironmentValue(variable.name, variable.value);
}

output::GameSettings TformMain::GameSettingsOfControls() const {
    return {chbShadows->Checked(), chbWater->Checked(),  edtWater->Text(),     chbMirrors->Checked(),
            edtMirrors->Text(),    chbWeapon->Checked(), chbChair->Checked(),  chbFmouse->Checked(),
            edtSens->Text(),       edtEnvRes->Text(),    edtPlayerRes->Text(), chbBilinear->Checked(),
            chbMipmap->Checked(),  chbLight->Checked(),  chbPal->Checked(),    chbZbuf->Checked(),
            chbVert->Checked()};
}

output::QuakeWorldSettings TformMain::QuakeWorldSettingsOfControls() const {
    return {chbStatus->Checked(), rbtnlHUD->Checked(), edtPushLat->Text(), edtRate->Text(),
            chbPredict->Checked()};
}

output::WalkSettings TformMain::WalkSettingsOfControls() const {
    return {SystemOptionsOfControls(), GlideSettingsOfControls(), GameSettingsOfControls(),
            QuakeWorldSettingsOfControls()};
}

std::vector<output::UnwrittenFile> TformMain::SaveCfg() {
    return WalkGames(WriteScripts);
}

std::vector<output::UnwrittenFile> TformMain::SaveBat() {
    return WalkGames(WriteBatches);
}

std::vector<output::UnwrittenFile> TformMain::SaveCfgAndBat() {
    return WalkGames([](const output::GameFilesPlan& plan, store::FileRewrites& rewrites,
                        std::vector<output::UnwrittenFile>& unwritten) {
        WriteScripts(plan, rewrites, unwritten);
        WriteBatches(plan, rewrites, unwritten);
    });
}

// Plans every game's files from the catalogue and the controls and lets write write them, with every game's
// folder locked meanwhile: a program of another program folder that writes into the same folders does so
// before or after, so each game's files come from one launch. The folders found on the way to one file
// serve the files after it. Then the selected game is shown as the
// catalogue holds it, with the modification selected before. Nothing in a walk writes the catalogue, so it
// is read once.
std::vector<output::UnwrittenFile> TformMain::WalkGames(const GameFilesWriting& write) {
    const int modification = cmbMod->ItemIndex();
    const auto catalogue = LoadCatalogue();
    const std::vector<output::GameFolder> games =
        catalogue ? output::GameFolders(*catalogue, cmbGame->Items()) : std::vector<output::GameFolder>();
    std::vector<output::UnwrittenFile> unwritten;
    {
        const platform::FolderLocks locks(DirectoriesOf(games), shared.AppDir);
        store::FileRewrites rewrites;
        write(output::PlanGameFiles(games, WalkSettingsOfControls()), rewrites, unwritten);
    }
    if (catalogue)
        ShowGame(*catalogue);
    if (modification >= 0) {
        cmbMod->SetItemIndex(modification);
        edtCmd->SetText(ModCommand(modification));
    }
    return unwritten;
}
