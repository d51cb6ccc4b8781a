/*
 * Moves settings between the controls, the shared values, the catalogue, the data file and the
 * scripts and batch files of the games. A load sets the directory field first and the command
 * field last, because setting the command runs edtCmdChange, which rebuilds GameDir, GameCmd and
 * LaunchLine. shared.ModCmds runs parallel to the items of cmbMod: entry k is the command of
 * modification k. The writers for a single game read these shared values and the controls, so
 * WalkGames loads a game before it has a file written.
 */
#include "main.h"

#include "Layouts.h"
#include "Start.h"
#include "output/BatchFile.h"
#include "output/CommandOptions.h"
#include "output/ConsoleScript.h"
#include "output/GamePositions.h"
#include "output/OldSettingsBlock.h"
#include "platform/Environment.h"
#include "platform/FileTests.h"
#include "platform/Paths.h"
#include "store/Catalogue.h"
#include "store/DatFile.h"
#include "store/IoError.h"
#include "store/TextFile.h"
#include "toolkit/Application.h"

namespace {
constexpr int kClientWidth = 326;
constexpr int kClientHeight = 308;
} // namespace

// The controls have to exist before BindControls looks them up, and the handlers have to be wired
// before FormCreate sets the fields they watch. The start window has to be built already, since
// FormCreate reads its configuration list and fills its game and modification lists.
TformMain::TformMain(SharedValues& shared, TdlgStart& dlgStart)
    : tk::Form("formMain", tk::BorderStyle::Single), shared(shared), dlgStart(dlgStart) {
    SetCaption(" Tarvo V1.1");
    SetClientSize(kClientWidth, kClientHeight);
    SetIcon("icon");
    tk::BuildLayout(*this, MainLayout());
    BindControls();
    dlgQdir.filter = "Executable files|*.exe|All files|*.*";
    dlgQdir.initialDir = "c:\\";
    WireHandlers();
    tk::Application::Instance().RunHandler([this] { FormCreate(); });
}

void TformMain::WireHandlers() {
    chbGamma->OnClick = [this] { chbGammaClick(); };
    chbWater->OnClick = [this] { chbWaterClick(); };
    chbMirrors->OnClick = [this] { chbMirrorsClick(); };
    // Two games may have the same command. If setting an equal text ran no handler, LaunchLine
    // would keep the directory of the game before, together with options already added to it.
    edtCmd->SetChangeOnEverySet(true);
    edtCmd->OnChange = [this] { edtCmdChange(); };
}

// LoadFileInfo fills cmbGame, so the start window's game list is copied from it only afterwards.
// InitGameMod comes last, because it replaces the first game and modification, which LoadFileInfo
// selects, with the selection stored in the catalogue.
void TformMain::FormCreate() {
    // These first entries stay selected when LoadDat finds no record to show.
    cmbRes->SetItemIndex(0);
    cmbRefresh->SetItemIndex(0);
    cmbOverClk->SetItemIndex(0);
    cmbConfig->Assign(*dlgStart.cmbLaunchConfig);
    shared.ModCmds.clear();
    cmbGame->Clear();
    LoadFileInfo();
    dlgStart.cmbLaunchGame->Assign(*cmbGame);
    LoadDat();
    shared.AddingGame = false;
    shared.AddingMod = false;
    InitGameMod();
}

void TformMain::LoadDat() {
    // ReadRecord gives nothing for a position without a whole record, such as -1, or 3 in a file
    // of three. The shared record and the controls then stay as they were.
    const auto record = store::ReadRecord(shared.DatPath, cmbConfig->ItemIndex());
    if (!record)
        return;
    shared.CfgRec = *record;
    // This is the index stored in the record, not the position it was read from. A record with
    // index 4 still replaces shared.CfgRec, but the controls and launch values keep what they had.
    if (shared.CfgRec.Integer(CfgField::Index) == 4)
        return;
    ShowRecord(shared.CfgRec);
    SetFVars();
}

void TformMain::SaveDat() {
    const int p = cmbConfig->ItemIndex();
    shared.CfgRec.SetInteger(CfgField::Index, p);
    shared.CfgRec.SetFlag(CfgField::Active, true);
    shared.CfgRec.SetText(CfgField::Name, cmbConfig->Text());
    FillRecord(shared.CfgRec);
    // With no configuration selected only the write is left out. shared.CfgRec has been filled
    // from the controls by then, and SetEnvVars takes most of its values from there.
    if (p < 0)
        return;
    store::WriteRecord(shared.DatPath, p, shared.CfgRec);
}

// LaunchLine is not rebuilt here; edtCmdChange does that.
void TformMain::SetFVars() {
    shared.GameDir = edtWdir->Text();
    shared.GameCmd = edtCmd->Text();
}

// Records go by their stored index and the rest are numbered anew: deleting 1 from 0, 1, 2 leaves
// 0, 1, so positions remembered from before no longer fit. When no byte would remain, the file
// itself is removed through RemoveFile, and a failure of that step is what the message tells of.
void TformMain::DelCfgRec(int p) {
    if (store::DeleteRecord(shared.DatPath, p, platform::RemoveFile) == store::DeleteResult::RemoveFailed)
        tk::Application::Instance().ShowPlainMessage("Failed to remove datafile!!");
}

std::string TformMain::CataloguePath() const {
    return shared.AppDir + "Tarvo.ini";
}

// The catalogue's lines; one that a save or a removal rewrites must be there.
std::vector<std::string> TformMain::ReadCatalogue() const {
    auto lines = store::ReadTextFile(CataloguePath());
    // The loading methods just return when the file is missing. Here the exception keeps the
    // caller from going on to its write.
    if (!lines)
        throw IoError("Opening", CataloguePath(), "file not found");
    return *lines;
}

void TformMain::LoadFileInfo() {
    const auto lines = store::ReadTextFile(CataloguePath());
    if (!lines)
        return;
    const store::GameList list = store::ReadGameList(*lines);
    cmbGame->SetItems(list.names);
    // A catalogue without this value leaves the text of the field alone.
    if (list.quakeSpy)
        edtQSpyapp->SetText(*list.quakeSpy);
    cmbGame->SetItemIndex(0);
    LoadGameInfo();
}

// Reads the block of the selected game, so cmbGame's index has to be set first. The modification
// always falls back to the first one; callers that want another select it afterwards and set
// edtCmd again.
void TformMain::LoadGameInfo() {
    const auto lines = store::ReadTextFile(CataloguePath());
    if (!lines)
        return;
    const store::GameBlock block = store::ReadGameBlock(*lines, cmbGame->ItemIndex());
    cmbMod->Clear();
    shared.ModCmds.clear();
    // Before edtCmd, whose handler joins this directory and the command into LaunchLine.
    edtWdir->SetText(block.directory);
    for (const auto& modification : block.modifications) {
        cmbMod->Add(modification.name);
        shared.ModCmds.push_back(modification.command);
    }
    // Selected before edtCmd is set, because edtCmdChange stores the text as the command of
    // whichever modification is selected at that moment.
    cmbMod->SetItemIndex(0);
    edtCmd->SetText(shared.ModCmds.empty() ? std::string() : shared.ModCmds.front());
}

void TformMain::InitGameMod() {
    const auto lines = store::ReadTextFile(CataloguePath());
    if (!lines)
        return;
    const store::Selection selection = store::ReadSelection(*lines, CataloguePath());
    cmbGame->SetItemIndex(selection.game);
    dlgStart.cmbLaunchGame->SetItemIndex(selection.game);
    // This selects modification 0, so the stored modification is applied only after it.
    LoadGameInfo();
    cmbMod->SetItemIndex(selection.modification);
    dlgStart.cmbLaunchMod->Assign(*cmbMod);
    const int selected = cmbMod->ItemIndex();
    // A modification without a command gets an empty text rather than the command of the first
    // one, which LoadGameInfo left in the field.
    edtCmd->SetText(selected >= 0 && std::size_t(selected) < shared.ModCmds.size()
                        ? shared.ModCmds[std::size_t(selected)]
                        : std::string());
}

// Pairs names and commands by position: with three modifications and two commands, the third is
// saved with an empty command.
void TformMain::SaveFileInfo() {
    store::GameBlock block{cmbGame->Text(), edtWdir->Text(), {}};
    for (int k = 0; k < cmbMod->Count(); ++k) {
        const bool known = std::size_t(k) < shared.ModCmds.size();
        block.modifications.push_back(
            {cmbMod->Item(k), known ? shared.ModCmds[std::size_t(k)] : std::string()});
    }
    const store::Selection selection{cmbGame->ItemIndex(), cmbMod->ItemIndex()};
    store::WriteTextFile(CataloguePath(), store::SaveGame(ReadCatalogue(), selection, shared.AddingGame,
                                                          block, edtQSpyapp->Text()));
    // Cleared only after the write, so a missing catalogue, for which ReadCatalogue throws, leaves
    // the new game still marked as being added.
    shared.AddingGame = false;
    shared.GameDir = edtWdir->Text();
    shared.GameCmd = edtCmd->Text();
}

// Changes the catalogue alone; the game list on the screen and the loaded fields stay until they
// are read again.
void TformMain::DelGameInfo() {
    store::WriteTextFile(CataloguePath(), store::DeleteGame(ReadCatalogue(), cmbGame->ItemIndex()));
}

// Appends to LaunchLine, so a second call without a new setting of edtCmd in between would add the
// options twice. edtCmdChange assigns the line afresh and so drops them.
void TformMain::SetCmd() {
    shared.LaunchLine += CommandOptions({cmbRes->ItemIndex(), chbWin->Checked(), edtMem->Text(),
                                         chbSound->Checked(), chbCDaudio->Checked(), chbJoy->Checked()});
}

// The values are matched by position. Several neighbours are plain flags, so two of them swapped
// would still compile and only give wrong settings.
GlideSettings TformMain::GlideSettingsOfControls() const {
    return {cmbRefresh->Text(),    chbRSync->Checked(),   chbGamma->Checked(), edtGamma->Text(),
            chbLogo->Checked(),    chbVsync->Checked(),   chbTmap->Checked(),  chbLens->Checked(),
            chbFastmem->Checked(), chbFastPCI->Checked(), cmbOverClk->Text()};
}

// The refresh rate and the clock come from the controls, every other value from the record just saved,
// which holds at most 10 characters of the gamma text.
void TformMain::SetEnvVars() {
    const TCfgRecord& saved = shared.CfgRec;
    // Starts from the controls and replaces nine of the eleven values, so cmbRefresh and
    // cmbOverClk are what remains of them. FillRecord has to have run first, or the other values
    // are those of an earlier record.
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

// Takes every value from the controls, unlike SetEnvVars. Loading a game does not touch these
// controls, so each batch file of one walk gets the same lines.
void TformMain::WriteBat(std::vector<std::string>& F) {
    for (const GlideVariable& variable : GlideVariables(GlideSettingsOfControls()))
        F.push_back(BatchLine(variable));
}

void TformMain::WriteQCfg(std::vector<std::string>& F) {
    const std::vector<std::string> lines = GameLines(GameSettingsOfControls());
    F.insert(F.end(), lines.begin(), lines.end());
}

void TformMain::WriteQWCfg(std::vector<std::string>& F) {
    const std::vector<std::string> lines = QuakeWorldLines(QuakeWorldSettingsOfControls());
    F.insert(F.end(), lines.begin(), lines.end());
}

// Matched by position, as in GlideSettingsOfControls: a new setting has to go in at the same place
// here and in GameSettings.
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
// rewritten where it was found, whatever the case of its name.
void TformMain::RemOldCfg() {
    // The inner call settles the name of the folder and the outer one the name of the file inside
    // it.
    const std::string path = platform::MatchCase(platform::MatchCase(shared.GameDir + "Id1") +
                                                 platform::kSeparator + "autoexec.cfg");
    if (!platform::FileExists(path))
        return;
    // Nothing comes back when the text holds no old block, and the file is then not written at
    // all.
    if (const auto kept = WithoutOldSettingsBlock(*store::ReadTextFile(path)))
        store::WriteTextFile(path, *kept);
}

void TformMain::SaveCfg() {
    WalkGames([this](int position) { SaveGameCfg(position); });
}

void TformMain::SaveBat() {
    WalkGames([this](int position) { SaveGameBat(position); });
}

// Loads every game in turn and lets write handle it; a game without a directory is passed over. At the
// end the game and modification selected before are selected again. An error of write ends the walk at
// the game it came from.
void TformMain::WalkGames(const std::function<void(int position)>& write) {
    // Taken before the loop, which moves the game selection and, through LoadGameInfo, resets the
    // modification to the first.
    const int game = cmbGame->ItemIndex();
    const int modification = cmbMod->ItemIndex();
    for (int position = 0; position < cmbGame->Count(); ++position) {
        cmbGame->SetItemIndex(position);
        // Fills the directory and command fields from the catalogue, so edits not yet saved there
        // are lost. They have to go through SaveFileInfo before a walk.
        LoadGameInfo();
        if (!edtWdir->Text().empty())
            write(position);
    }
    cmbGame->SetItemIndex(game);
    LoadGameInfo();
    // LoadGameInfo has selected the first modification by now. If none was selected before the
    // walk, that choice stays.
    if (modification >= 0) {
        cmbMod->SetItemIndex(modification);
        const bool known = std::size_t(modification) < shared.ModCmds.size();
        edtCmd->SetText(known ? shared.ModCmds[std::size_t(modification)] : std::string());
    }
}

// Names the game selected in cmbGame, which during a walk is the one being written. It returns
// normally, so the walk goes on with the next game, unlike after an exception.
void TformMain::ReportUnwritable(const std::string& kind) {
    tk::Application::Instance().ShowErrorMessage("Unable to write " + kind + " file for\r" + cmbGame->Text() +
                                                 "\rCheck your working directory.");
}

// Games 0 and 1 keep their scripts in Id1; the others in Id1 when they have one, else in data1.
void TformMain::SaveGameCfg(int position) {
    // The text is joined to Id1 and data1 without a separator, so it has to end in one itself.
    const std::string directory = edtWdir->Text();
    std::string scripts;
    if (position <= kQuakeWorldPosition) {
        if (!platform::DirectoryExists(directory))
            return ReportUnwritable(".cfg");
        // The load of this game has set shared.GameDir, from which RemOldCfg finds the old file.
        if (position == 0)
            RemOldCfg();
        scripts = platform::MatchCase(shared.GameDir + "Id1");
    } else {
        // For example, game 2 with a data1 but no Id1 fails the first test, passes the second and
        // gets its script in data1. With neither folder it is reported and nothing is written.
        scripts = platform::MatchCase(directory + "Id1");
        if (!platform::DirectoryExists(scripts))
            scripts = platform::MatchCase(directory + "data1");
        if (!platform::DirectoryExists(scripts))
            return ReportUnwritable(".cfg");
    }
    store::WriteTextFile(scripts + platform::kSeparator + ScriptName(position),
                         ConsoleScript(position, GameSettingsOfControls(), QuakeWorldSettingsOfControls()));
}

// The load of the game set the launch line to its directory and first command; the options follow once.
void TformMain::SaveGameBat(int position) {
    if (!platform::DirectoryExists(edtWdir->Text()))
        return ReportUnwritable(".bat");
    std::vector<std::string> glideLines;
    WriteBat(glideLines);
    SetCmd();
    // shared.GameDir equals the directory tested above, because setting the command during the
    // load copied it from edtWdir.
    store::WriteTextFile(shared.GameDir + BatchName(position),
                         BatchFile(position, glideLines, shared.LaunchLine));
}

// In record order; a check box whose state changes runs its click handler.
void TformMain::ShowRecord(const TCfgRecord& record) {
    for (const CfgFieldSpec& spec : OptionFields()) {
        // This field is shown by two radio buttons, so it is handled before the kinds. Only a byte
        // of exactly 1 selects rbtnlHUD; 0, 2 or 255 select rbtnrHUD.
        if (spec.field == CfgField::Hud) {
            (record.FlagByte(spec.field) == 1 ? rbtnlHUD : rbtnrHUD)->SetChecked(true);
        } else if (spec.kind == FieldKind::Integer) {
            Get<tk::ComboBox>(spec.control).SetItemIndex(record.Integer(spec.field));
        } else if (spec.kind == FieldKind::Flag) {
            Get<tk::CheckBox>(spec.control).SetChecked(record.Flag(spec.field));
        } else {
            Get<tk::Edit>(spec.control).SetText(record.Text(spec.field));
        }
    }
}

// Goes through the same OptionFields as ShowRecord, so an option added to that table is both shown
// and saved. The index, the active mark and the name are set by SaveDat.
void TformMain::FillRecord(TCfgRecord& record) const {
    for (const CfgFieldSpec& spec : OptionFields()) {
        if (spec.kind == FieldKind::Integer)
            record.SetInteger(spec.field, Get<tk::ComboBox>(spec.control).ItemIndex());
        else if (spec.kind == FieldKind::Flag)
            record.SetFlag(spec.field, Get<tk::CheckBox>(spec.control).Checked());
        else
            record.SetText(spec.field, Get<tk::Edit>(spec.control).Text());
    }
}

// Only the visibility changes: the hidden field keeps its text, and GlideSettingsOfControls reads
// it whether the box is ticked or not.
void TformMain::chbGammaClick() {
    edtGamma->SetVisible(chbGamma->Checked());
}

void TformMain::chbWaterClick() {
    edtWater->SetVisible(chbWater->Checked());
}

void TformMain::chbMirrorsClick() {
    edtMirrors->SetVisible(chbMirrors->Checked());
}

// Every setting of the command field keeps the selected modification's command and the launch values
// in step with it.
void TformMain::edtCmdChange() {
    const int selected = cmbMod->ItemIndex();
    // While a modification is being added, the typed command is not stored, so it does not
    // overwrite that of the modification still selected.
    if (!shared.AddingMod && selected >= 0) {
        // Grows the list to reach the selected place: with one command and modification 2 selected
        // it becomes three long, and entry 1 is empty.
        if (shared.ModCmds.size() <= std::size_t(selected))
            shared.ModCmds.resize(std::size_t(selected) + 1);
        shared.ModCmds[std::size_t(selected)] = edtCmd->Text();
    }
    shared.GameDir = edtWdir->Text();
    shared.GameCmd = edtCmd->Text();
    // Assigned, not appended to, so options that SetCmd added before are gone. The directory needs
    // its own separator at the end.
    shared.LaunchLine = shared.GameDir + shared.GameCmd;
}

// A control added to the layout needs its line here before other methods use its member.
void TformMain::BindControls() {
    Bind(btnNewCfg, "btnNewCfg");
    Bind(cmbConfig, "cmbConfig");
    Bind(btnDelCfg, "btnDelCfg");
    Bind(btnDummy, "btnDummy");
    Bind(PageControl1, "PageControl1");
    Bind(btnOK, "btnOK");
    Bind(CancelBtn, "CancelBtn");
    Bind(btnDefault, "btnDefault");
    Bind(HelpBtn, "HelpBtn");
    Bind(GamePopup, "GamePopup");
    Bind(ModPopup, "ModPopup");
    Bind(tsSetup, "tsSetup");
    Bind(tsQuake, "tsQuake");
    Bind(tsOpenGL, "tsOpenGL");
    Bind(ts3Dfx, "ts3Dfx");
    Bind(tsDisc, "tsDisc");
    Bind(cmbGame, "cmbGame");
    Bind(edtWdir, "edtWdir");
    Bind(btnQdir, "btnQdir");
    Bind(cmbMod, "cmbMod");
    Bind(edtCmd, "edtCmd");
    Bind(edtQSpyapp, "edtQSpyapp");
    Bind(btnQspy, "btnQspy");
    Bind(Screenbox, "Screenbox");
    Bind(cmbRes, "cmbRes");
    Bind(chbWin, "chbWin");
    Bind(SystemBox, "SystemBox");
    Bind(edtMem, "edtMem");
    Bind(chbSound, "chbSound");
    Bind(chbCDaudio, "chbCDaudio");
    Bind(chbJoy, "chbJoy");
    Bind(chbShadows, "chbShadows");
    Bind(chbWater, "chbWater");
    Bind(edtWater, "edtWater");
    Bind(chbMirrors, "chbMirrors");
    Bind(edtMirrors, "edtMirrors");
    Bind(chbWeapon, "chbWeapon");
    Bind(chbChair, "chbChair");
    Bind(chbFmouse, "chbFmouse");
    Bind(edtSens, "edtSens");
    Bind(chbStatus, "chbStatus");
    Bind(rbtnlHUD, "rbtnlHUD");
    Bind(rbtnrHUD, "rbtnrHUD");
    Bind(edtPushLat, "edtPushLat");
    Bind(edtRate, "edtRate");
    Bind(chbPredict, "chbPredict");
    Bind(edtEnvRes, "edtEnvRes");
    Bind(edtPlayerRes, "edtPlayerRes");
    Bind(chbBilinear, "chbBilinear");
    Bind(chbMipmap, "chbMipmap");
    Bind(chbLight, "chbLight");
    Bind(chbPal, "chbPal");
    Bind(chbZbuf, "chbZbuf");
    Bind(chbVert, "chbVert");
    Bind(chbGLfin, "chbGLfin");
    Bind(cmbRefresh, "cmbRefresh");
    Bind(chbRSync, "chbRSync");
    Bind(chbGamma, "chbGamma");
    Bind(edtGamma, "edtGamma");
    Bind(chbLogo, "chbLogo");
    Bind(chbVsync, "chbVsync");
    Bind(chbTmap, "chbTmap");
    Bind(chbLens, "chbLens");
    Bind(chbFastmem, "chbFastmem");
    Bind(chbFastPCI, "chbFastPCI");
    Bind(cmbOverClk, "cmbOverClk");
    // The menu entries are found through the popups, so GamePopup and ModPopup have to be bound
    // first.
    NewGameMenu = GamePopup->Item("NewGameMenu");
    DelGameMenu = GamePopup->Item("DelGameMenu");
    NewModMenu = ModPopup->Item("NewModMenu");
    DelModMenu = ModPopup->Item("DelModMenu");
}
