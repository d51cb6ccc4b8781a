// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/GameFiles.h"

#include "output/BatchFile.h"
#include "output/GamePositions.h"
#include "output/LaunchFiles.h"
#include "output/LaunchPlan.h"
#include "output/OldSettingsBlock.h"
#include "output/ShellScript.h"
#include "platform/FileTests.h"
#include "platform/NamedProgram.h"
#include "platform/PlannedStart.h"
#include "platform/Shell.h"
#include "store/Catalogue.h"
#include "store/RewriteFile.h"
#include "store/TextFile.h"

namespace output {

namespace {

// The autoexec.cfg is rewritten only when it holds an old settings block.
void PlanAutoexec(const std::string& directory, std::vector<PlannedFile>& files) {
    const std::string path = AutoexecPath(directory);
    std::string bytes;
    // An autoexec.cfg that cannot be read is passed over, and the console script is planned all
    // the same.
    if (!store::ReadWholeFile(path, bytes))
        return;
    if (auto kept = WithoutOldSettingsBlock(bytes))
        files.push_back({path, std::move(*kept), Writing::Always});
}

// What every game's files of a walk have alike, made once.
struct WalkTexts {
    std::string script;            // the console script of every game but the QuakeWorld client
    std::string quakeWorldScript;  // the QuakeWorld client's
    std::string batchHead;         // the batch files' lines before their command line
    BatchOptionTexts batchOptions; // the options behind their command line
    std::string options;           // the options behind the shell scripts' start
    std::string shellHead;         // the shell scripts' lines before the game's own
};

WalkTexts TextsOf(const WalkSettings& settings, const std::vector<GlideVariable>& glide) {
    std::vector<std::string> glideLines;
    for (const GlideVariable& variable : glide)
        glideLines.push_back(BatchLine(variable));
    return {store::JoinLines(ConsoleScript(0, settings.game, settings.quakeWorld)),
            store::JoinLines(ConsoleScript(kQuakeWorldPosition, settings.game, settings.quakeWorld)),
            store::JoinLines(BatchFileHead(glideLines)),
            BatchOptions(settings.options),
            CommandOptions(settings.options),
            ShellScriptHead(glide)};
}

void PlanScript(const WalkTexts& texts, GameFiles& files) {
    const GameFolder& game = files.game;
    const auto script = ScriptPath(game.position, game.directory);
    if (!script) {
        files.noScriptFolder = true;
        return;
    }
    if (game.position == 0)
        PlanAutoexec(game.directory, files.scriptFiles);
    files.scriptFiles.push_back(
        {*script, game.position == kQuakeWorldPosition ? texts.quakeWorldScript : texts.script});
}

// The batch file's command line and the shell script's start are the game's directory and first command,
// with the options once.
void PlanBatch(const WalkTexts& texts, platform::ProgramPlaces& programs, GameFiles& files) {
    const GameFolder& game = files.game;
    const std::string gameLine = game.directory + game.command;
    const auto named = platform::FindNamedProgram(gameLine, programs);
    const std::string start =
        BatchFileStart(game.position, BatchCommandLine(gameLine, named, texts.batchOptions));
    files.batchFiles.push_back(
        {game.directory + BatchName(game.position), texts.batchHead + store::JoinLines({start})});
    if (!platform::HasPosixShell())
        return;
    const std::string line = LaunchLineWithOptions(gameLine, texts.options, game.position);
    files.batchFiles.push_back(
        {game.directory + ShellScriptName(game.position),
         ShellScript(texts.shellHead, platform::PlanProgramStart(line, game.directory, programs)),
         Writing::ProgramIfChanged});
}

} // namespace

std::vector<GameFolder> GameFolders(const std::vector<std::string>& catalogue,
                                    const std::vector<std::string>& names) {
    std::vector<GameFolder> games;
    const std::vector<store::GameBlock> blocks = store::ReadGameBlocks(catalogue, int(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i) {
        const store::GameBlock& block = blocks[i];
        const std::string command = block.modifications.empty() ? "" : block.modifications.front().command;
        games.push_back({int(i), names[i], block.directory, command});
    }
    return games;
}

GameFilesPlan PlanGameFiles(const std::vector<GameFolder>& games, const WalkSettings& settings) {
    GameFilesPlan plan;
    plan.glide = GlideVariables(settings.glide);
    const WalkTexts texts = TextsOf(settings, plan.glide);
    platform::ProgramPlaces programs;
    for (const GameFolder& game : games) {
        if (game.directory.empty())
            continue;
        GameFiles files;
        files.game = game;
        try {
            PlanScript(texts, files);
        } catch (const platform::IoError& error) {
            files.scriptError = error;
            files.scriptFiles.clear();
        }
        // The console script's folder was found in the game's folder.
        if (!files.scriptFiles.empty())
            programs.NoteFolder(game.directory);
        files.folderExists = programs.FolderExists(game.directory);
        if (files.folderExists)
            PlanBatch(texts, programs, files);
        plan.games.push_back(std::move(files));
    }
    return plan;
}

} // namespace output
