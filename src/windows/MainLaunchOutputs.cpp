// SPDX-License-Identifier: GPL-3.0-or-later
// What a launch produces from the settings window: options, Glide environment, scripts and batch files.
#include "windows/main.h"

#include "output/BatchFile.h"
#include "output/ConsoleScript.h"
#include "output/LaunchFiles.h"
#include "output/LaunchPlan.h"
#include "output/OldSettingsBlock.h"
#include "output/ShellScript.h"
#include "platform/Environment.h"
#include "platform/FileTests.h"
#include "platform/FolderLocks.h"
#include "platform/PlannedStart.h"
#include "platform/Shell.h"
#include "store/Catalogue.h"
#include "store/Excerpt.h"
#include "store/RewriteFile.h"
#include "store/TextFile.h"
#include "toolkit/Application.h"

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

void TformMain::SetEnvVars() {
    for (const output::GlideVariable& variable : output::GlideVariables(GlideSettingsOfLaunch(shared.CfgRec)))
        platform::SetEnvironmentValue(variable.name, variable.value);
}

void TformMain::WriteBat(std::vector<std::string>& F) {
    for (const output::GlideVariable& variable : output::GlideVariables(GlideSettingsOfControls()))
        F.push_back(output::BatchLine(variable));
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

// The autoexec.cfg of the game in GameDir loses the block an old version put there; the file is
// rewritten where it was found, whatever the case of its name, with its own line ends.
void TformMain::RemOldCfg() {
    const std::string path = output::AutoexecPath(shared.GameDir);
    std::string bytes;
    if (!store::ReadWholeFile(path, bytes))
        return;
    if (const auto kept = output::WithoutOldSettingsBlock(bytes))
        store::RewriteFile(path, *kept);
}

// The settings are the same for every game of a walk: they are read once.
void TformMain::SaveCfg() {
    const output::GameSettings game = GameSettingsOfControls();
    const output::QuakeWorldSettings quakeWorld = QuakeWorldSettingsOfControls();
    WalkGames([&](int position) { SaveGameCfg(position, game, quakeWorld); });
}

void TformMain::SaveBat() {
    std::vector<std::string> glideLines;
    WriteBat(glideLines);
    const output::SystemOptions options = SystemOptionsOfControls();
    WalkGames([&](int position) { SaveGameBat(position, glideLines, options); });
}

void TformMain::SaveCfgAndBat() {
    const platform::FolderLocks locks(GameDirectories(), shared.AppDir);
    SaveCfg();
    SaveBat();
}

// The directories the walks will load, read from the catalogue as they read it.
std::vector<std::string> TformMain::GameDirectories() {
    std::vector<std::string> directories;
    if (const auto catalogue = LoadCatalogue())
        for (int position = 0; position < cmbGame->Count(); ++position)
            directories.push_back(store::ReadGameBlock(*catalogue, position).directory);
    return directories;
}

// Loads every game in turn and lets write handle it; a game without a directory is passed over. At the
// end the game and modification selected before are selected again. An error of write ends the walk at
// the game it came from. Nothing in a walk writes the catalogue, so it is read once, at the first load.
void TformMain::WalkGames(const std::function<void(int position)>& write) {
    const int game = cmbGame->ItemIndex();
    const int modification = cmbMod->ItemIndex();
    std::optional<std::vector<std::string>> catalogue;
    bool read = false;
    const auto load = [&] {
        if (!read)
            catalogue = LoadCatalogue();
        read = true;
        if (catalogue)
            ShowGame(*catalogue);
    };
    for (int position = 0; position < cmbGame->Count(); ++position) {
        cmbGame->SetItemIndex(position);
        load();
        if (!edtWdir->Text().empty())
            write(position);
    }
    cmbGame->SetItemIndex(game);
    load();
    if (modification >= 0) {
        cmbMod->SetItemIndex(modification);
        edtCmd->SetText(ModCommand(modification));
    }
}

void TformMain::ReportUnwritable(const std::string& kind) {
    tk::Application::Instance().ShowErrorMessage("Unable to write " + kind + " file for\r" +
                                                 store::Excerpt(cmbGame->Text()) +
                                                 "\rCheck your working directory.");
}

// Games 0 and 1 keep their scripts in Id1; the others in Id1 when they have one, else in data1. A script
// that holds its lines already is left as it is.
void TformMain::SaveGameCfg(int position, const output::GameSettings& game,
                            const output::QuakeWorldSettings& quakeWorld) {
    const auto script = output::ScriptPath(position, edtWdir->Text());
    if (!script)
        return ReportUnwritable(".cfg");
    if (position == 0)
        RemOldCfg();
    store::WriteTextFileIfChanged(*script, output::ConsoleScript(position, game, quakeWorld));
}

// The load of the game set the launch line to its directory and first command; the options follow once.
void TformMain::SaveGameBat(int position, const std::vector<std::string>& glideLines,
                            const output::SystemOptions& options) {
    if (!platform::DirectoryExists(edtWdir->Text()))
        return ReportUnwritable(".bat");
    const std::string commandLine = output::BatchCommandLine(shared.LaunchLine, options);
    store::WriteTextFileIfChanged(shared.GameDir + output::BatchName(position),
                                  output::BatchFile(position, glideLines, commandLine));
    if (platform::HasPosixShell())
        WriteShellScript(position, options);
}

// The batch file's twin for the shell starts the game as a launch with options does.
void TformMain::WriteShellScript(int position, const output::SystemOptions& options) {
    const std::string line = output::LaunchLineWithOptions(shared.LaunchLine, options, position);
    store::RewriteFileIfChanged(shared.GameDir + output::ShellScriptName(position),
                                output::ShellScript(output::GlideVariables(GlideSettingsOfControls()),
                                                    platform::PlanProgramStart(line, shared.GameDir)),
                                store::WriteAll, store::Flush::None, store::NewFile::Program);
}
