// SPDX-License-Identifier: GPL-3.0-or-later
#include "Site.h"

#include "store/Catalogue.h"
#include "store/DatFile.h"
#include "store/RewriteFile.h"
#include "store/TextFile.h"
#include "toolkit/Application.h"
#include "windows/Start.h"
#include "windows/main.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// Builds a temporary program folder for the bench and opens the program's windows in it. The
// constructor makes the folder, the Write methods fill it, and Open must come before Start or
// Settings, which dereference start_. Both catalogue writers get their game folders from
// GameFolder, so the commands they write find a program there. NoDialogs stands in for the
// application's dialogs and ends the run when one is asked for.
std::string ProgramOf(const std::string& command) {
    return command.substr(0, command.find(' '));
}

[[noreturn]] void Fail(const std::string& what) {
    std::cerr << "bench: " << what << std::endl;
    std::exit(1);
}

} // namespace

Site::Site() {
    std::string pattern = (fs::temp_directory_path() / "tarvo-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real folder name from here on.
    if (mkdtemp(pattern.data()) == nullptr)
        Fail("cannot create a temporary folder");
    // File and GameFolder join names by plain concatenation and rely on this trailing separator.
    root_ = pattern + "/";
    // The logs of the launches stay in the site.
    setenv("XDG_STATE_HOME", (root_ + "state").c_str(), 1);
}

Site::~Site() {
    // The windows are destroyed while their folder still exists. Open made that folder the current
    // directory, so the process moves out of it before it is removed.
    start_.reset();
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(root_);
}

TformMain& Site::Settings() const {
    return *start_->formMain;
}

void Site::WriteShippedData() {
    fs::copy_file(TARVO_SHIPPED_DAT, File("Tarvo.dat"), fs::copy_options::overwrite_existing);
}

void Site::WriteRecords(int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i) {
        store::TCfgRecord record;
        record.SetInteger(store::CfgField::Index, i);
        // Only the first record is active, whatever the count.
        record.SetFlag(store::CfgField::Active, i == 0);
        record.SetText(store::CfgField::Name, "Configuration " + std::to_string(i));
        record.SetText(store::CfgField::EnvRes, "0");
        record.SetText(store::CfgField::PlayerRes, "1");
        bytes.append(record.RawBytes().begin(), record.RawBytes().end());
    }
    store::RewriteFile(File("Tarvo.dat"), bytes);
}

std::string Site::GameFolder(int g, const std::vector<std::string>& commands) const {
    const std::string folder = root_ + "game" + std::to_string(g) + "/";
    // Positions 0 and 1 and the even ones get Id1, odd ones from 3 on get data1.
    fs::create_directories(folder + (g < 2 || g % 2 == 0 ? "Id1" : "data1"));
    // Commands may share a program: "game.exe" and "game.exe -game mod1" both need game.exe, which
    // is linked once, since create_symlink throws on an existing name. An empty command yields the
    // folder itself, which exists, so nothing is linked.
    for (const std::string& command : commands)
        if (!fs::exists(folder + ProgramOf(command)))
            fs::create_symlink(BENCH_GAME, folder + ProgramOf(command));
    return folder;
}

void Site::WriteCatalogue(const std::vector<std::string>& lines) {
    store::WriteTextFile(File("Tarvo.ini"), lines);
}

void Site::WriteShippedCatalogue() {
    std::vector<std::string> lines = *store::ReadTextFile(std::string(TARVO_RESOURCES) + "/Tarvo.ini");
    const store::GameList list = store::ReadGameList(lines);
    // SaveGame puts the selection it is given into the first two lines, so the shipped ones are
    // kept here and put back after the loop.
    const std::vector<std::string> selection(lines.begin(), lines.begin() + 2);
    for (int g = 0; g < int(list.names.size()); ++g) {
        store::GameBlock block = store::ReadGameBlock(lines, g);
        std::vector<std::string> commands;
        for (const auto& modification : block.modifications)
            commands.push_back(modification.command);
        block.directory = GameFolder(g, commands);
        lines = store::SaveGame(lines, {g, 0}, false, block, list.quakeSpy.value_or(""));
    }
    std::copy(selection.begin(), selection.end(), lines.begin());
    WriteCatalogue(lines);
}

void Site::WriteGeneratedCatalogue(int games, int modifications) {
    std::vector<std::string> lines{"0", "0"};
    for (int g = 0; g < games; ++g) {
        std::vector<std::string> commands{"game.exe"};
        for (int m = 1; m < modifications; ++m)
            commands.push_back("game.exe -game mod" + std::to_string(m));
        // A game is its number, name and folder, then two lines per modification. With 98 games of
        // 50 modifications that is 98 × 103 lines, and the highest number, 97, stays below the
        // terminator 99.
        lines.insert(lines.end(), {std::to_string(g), "Game " + std::to_string(g), GameFolder(g, commands)});
        for (int m = 0; m < modifications; ++m)
            lines.insert(lines.end(),
                         {m == 0 ? "Normal Game" : "Mod " + std::to_string(m), commands[std::size_t(m)]});
    }
    lines.insert(lines.end(), {"99", "Qspy.exe"});
    WriteCatalogue(lines);
}

void Site::Open() {
    fs::current_path(root_);
    start_ = std::make_unique<TdlgStart>(shared_);
    // The settings window is built with a reference to the start window, which therefore has to
    // exist first.
    start_->AdoptSettingsWindow(std::make_unique<TformMain>(shared_, *start_));
}

NoDialogs::NoDialogs() {
    tk::Application::Instance().SetDialogs(this);
}

NoDialogs::~NoDialogs() {
    // The application must not keep a pointer to this object once it is gone.
    tk::Application::Instance().SetDialogs(nullptr);
}

void NoDialogs::ShowMessage(const std::string&, const std::string& text) {
    Fail("unexpected message: " + text);
}

void NoDialogs::ShowError(const std::string&, const std::string& text) {
    Fail("unexpected error: " + text);
}

std::optional<std::string> NoDialogs::OpenFile(const tk::OpenFileRequest&) {
    Fail("unexpected file choice");
}

void NoDialogs::ShowHelp(const std::string&, const tk::HelpTopic&) {
    Fail("unexpected help");
}
