// What a launch produces from the settings window: options, Glide environment, scripts and batch files.
#include "windows/main.h"

#include "output/BatchFile.h"
#include "output/CommandOptions.h"
#include "output/ConsoleScript.h"
#include "output/GamePositions.h"
#include "output/OldSettingsBlock.h"
#include "platform/Environment.h"
#include "platform/FileTests.h"
#include "platform/Paths.h"
#include "store/Excerpt.h"
#include "store/ReplaceFile.h"
#include "store/TextFile.h"
#include "toolkit/Application.h"

namespace {
SystemOptions SystemOptionsOf(const TformMain& f) {
    return {f.cmbRes->ItemIndex(), f.chbWin->Checked(),     f.edtMem->Text(),
            f.chbSound->Checked(), f.chbCDaudio->Checked(), f.chbJoy->Checked()};
}
} // namespace

void TformMain::SetCmd() {
    shared.LaunchLine += CommandOptions(SystemOptionsOf(*this));
}

GlideSettings TformMain::GlideSettingsOfControls() const {
    return {cmbRefresh->Text(),    chbRSync->Checked(),   chbGamma->Checked(), edtGamma->Text(),
            chbLogo->Checked(),    chbVsync->Checked(),   chbTmap->Checked(),  chbLens->Checked(),
            chbFastmem->Checked(), chbFastPCI->Checked(), cmbOverClk->Text()};
}

// The refresh rate and the clock come from the controls, every other value from the record just saved,
// which holds at most 10 characters of the gamma text.
void TformMain::SetEnvVars() {
    const TCfgRecord& saved = shared.CfgRec;
    GlideSettings settings = GlideSettingsOfControls();
    settings.refreshSync = saved.Flag(CfgField::RSync);
    settings.gamma = saved.Flag(CfgField::Gamma);
    settings.gammaValue = saved.Text(CfgField::GammaValue);
    settings.logo = saved.Flag(CfgField::Logo);
    settings.bufferSwapSync = saved.Flag(CfgField::Vsync);
    settings.textureMapping = saved.Flag(CfgField::Tmap);
    settings.lensFlare = saved.Flag(CfgField::Lens);
    settings.fastMemory = saved.Flag(CfgField::Fastmem);
    settings.fastPciRead = saved.Flag(CfgField::FastPCI);
    for (const GlideVariable& variable : GlideVariables(settings))
        platform::SetEnvironmentValue(variable.name, variable.value);
}

void TformMain::WriteBat(std::vector<std::string>& F) {
    for (const GlideVariable& variable : GlideVariables(GlideSettingsOfControls()))
        F.push_back(BatchLine(variable));
}

GameSettings TformMain::GameSettingsOfControls() const {
    return {chbShadows->Checked(), chbWater->Checked(),  edtWater->Text(),     chbMirrors->Checked(),
            edtMirrors->Text(),    chbWeapon->Checked(), chbChair->Checked(),  chbFmouse->Checked(),
            edtSens->Text(),       edtEnvRes->Text(),    edtPlayerRes->Text(), chbBilinear->Checked(),
            chbMipmap->Checked(),  chbLight->Checked(),  chbPal->Checked(),    chbZbuf->Checked(),
            chbVert->Checked()};
}

QuakeWorldSettings TformMain::QuakeWorldSettingsOfControls() const {
    return {chbStatus->Checked(), rbtnlHUD->Checked(), edtPushLat->Text(), edtRate->Text(),
            chbPredict->Checked()};
}

// The autoexec.cfg of the game in GameDir loses the block an old version put there; the file is
// rewritten where it was found, whatever the case of its name, with its own line ends.
void TformMain::RemOldCfg() {
    const std::string path = platform::MatchCase(platform::MatchCase(shared.GameDir + "Id1") +
                                                 platform::kSeparator + "autoexec.cfg");
    std::string bytes;
    if (!store::ReadWholeFile(path, bytes))
        return;
    if (const auto kept = WithoutOldSettingsBlock(bytes))
        store::ReplaceFile(path, *kept);
}

// The settings are the same for every game of a walk: they are read once.
void TformMain::SaveCfg() {
    const GameSettings game = GameSettingsOfControls();
    const QuakeWorldSettings quakeWorld = QuakeWorldSettingsOfControls();
    WalkGames([&](int position) { SaveGameCfg(position, game, quakeWorld); });
}

void TformMain::SaveBat() {
    std::vector<std::string> glideLines;
    WriteBat(glideLines);
    const SystemOptions options = SystemOptionsOf(*this);
    WalkGames([&](int position) { SaveGameBat(position, glideLines, options); });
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
void TformMain::SaveGameCfg(int position, const GameSettings& game, const QuakeWorldSettings& quakeWorld) {
    const std::string directory = edtWdir->Text();
    if (position <= kQuakeWorldPosition && !platform::DirectoryExists(directory))
        return ReportUnwritable(".cfg");
    std::string scripts = platform::MatchCase(directory + "Id1");
    if (position > kQuakeWorldPosition && !platform::DirectoryExists(scripts))
        scripts = platform::MatchCase(directory + "data1");
    if (!platform::DirectoryExists(scripts))
        return ReportUnwritable(".cfg");
    if (position == 0)
        RemOldCfg();
    store::WriteTextFileIfChanged(scripts + platform::kSeparator + ScriptName(position),
                                  ConsoleScript(position, game, quakeWorld));
}

// The load of the game set the launch line to its directory and first command; the options follow once.
void TformMain::SaveGameBat(int position, const std::vector<std::string>& glideLines,
                            const SystemOptions& options) {
    if (!platform::DirectoryExists(edtWdir->Text()))
        return ReportUnwritable(".bat");
    const std::string commandLine = BatchCommandLine(shared.LaunchLine, options);
    store::WriteTextFileIfChanged(shared.GameDir + BatchName(position),
                                  BatchFile(position, glideLines, commandLine));
}
