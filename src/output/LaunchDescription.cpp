// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/LaunchDescription.h"

#include "output/BatchFile.h"
#include "output/EngineWarnings.h"
#include "output/GamePositions.h"
#include "output/ShellScript.h"
#include "output/StartProblems.h"
#include "output/StartText.h"
#include "output/UnwrittenFiles.h"
#include "platform/FileTests.h"
#include "platform/LaunchLog.h"
#include "platform/LogFile.h"
#include "platform/Paths.h"
#include "platform/ReplacementFile.h"
#include "platform/Shell.h"
#include "store/Excerpt.h"

#include <algorithm>

namespace output {

namespace {

constexpr const char* kStops = ": the game does not start.";
constexpr const char* kGoesOn = ": the launch goes on without it.";

// The files a launch writes, each checked as its replacement would check it, and the problems found. A file
// of another game's that cannot be written does not stop the launch; the chosen game's own, or one in its
// folder, does.
struct Survey {
    int game = -1;
    std::string directory; // the chosen game's
    std::vector<std::string> files;
    std::vector<std::string> problems;

    void Write(const std::string& path, bool stopsLaunch = true) {
        files.push_back(path);
        if (const auto refusal = platform::ReplacementRefusal(path))
            problems.push_back(path + " can't be written (" + refusal->reason + ")" +
                               (stopsLaunch ? kStops : kGoesOn));
    }
    bool StopsLaunch(const GameFolder& folder) const { return ConcernsGame(folder, game, directory); }
    void Write(const PlannedFile& file, const GameFolder& folder) { Write(file.path, StopsLaunch(folder)); }
};

std::string GameText(const GameFolder& game) {
    return "Game \"" + store::Excerpt(game.name) + "\"";
}

// A missing game folder is told once, with the batch file.
void SurveyScript(const GameFiles& files, Survey& survey) {
    if (!files.folderExists)
        return;
    const GameFolder& game = files.game;
    if (files.scriptError) {
        survey.problems.push_back(GameText(game) + ": " + files.scriptError->what() +
                                  (survey.StopsLaunch(game) ? kStops : kGoesOn));
    } else if (files.noScriptFolder) {
        const char* lacking =
            game.position <= kQuakeWorldPosition ? "has no Id1 folder" : "has neither Id1 nor data1";
        survey.problems.push_back(GameText(game) + ": its folder " + game.directory + " " + lacking +
                                  ", so its console script is not written.");
    }
    for (const PlannedFile& file : files.scriptFiles)
        survey.Write(file, game);
}

void SurveyBatch(const GameFiles& files, Survey& survey) {
    if (!files.folderExists)
        survey.problems.push_back(
            GameText(files.game) + ": its folder " + files.game.directory +
            " does not exist, so neither its console script nor its batch file is written.");
    for (const PlannedFile& file : files.batchFiles)
        survey.Write(file, files.game);
}

// The files of the walks over all games, in the order they write them.
void SurveyWalks(const GameFilesPlan& plan, Survey& survey) {
    // Two passes, because all scripts come before the first batch file: for games A and B the
    // order is script A, script B, batch A, batch B.
    for (const GameFiles& files : plan.games)
        SurveyScript(files, survey);
    for (const GameFiles& files : plan.games)
        SurveyBatch(files, survey);
}

// Games whose files bear the same names in one folder overwrite each other's: the last one written stays.
void SurveySharedFolders(const std::vector<GameFolder>& games, std::vector<std::string>& problems) {
    for (std::size_t later = 0; later < games.size(); ++later) {
        const GameFolder& game = games[later];
        // The search ends before later, so a game is never matched with itself, and a pair is told
        // once, at its second game: with games 0 and 1 alike, nothing is found at 0 and game 0 is
        // found at 1.
        const auto earlier = std::find_if(games.begin(), games.begin() + later, [&](const GameFolder& other) {
            // The names are compared first, so SameDirectory is asked only about games whose names
            // clash.
            return BatchName(other.position) == BatchName(game.position) &&
                   platform::SameDirectory(other.directory, game.directory);
        });
        if (earlier != games.begin() + later)
            problems.push_back("Games \"" + store::Excerpt(earlier->name) + "\" and \"" +
                               store::Excerpt(game.name) + "\" have the same folder " + game.directory +
                               ": their files there have the same names, and those of \"" +
                               store::Excerpt(game.name) + "\", written last, are the ones kept.");
    }
}

void SurveyQuakeSpy(const std::string& quakeSpy, std::vector<std::string>& problems) {
    if (quakeSpy.empty())
        problems.push_back("No QuakeSpy program is named.");
    else if (!platform::FileExists(quakeSpy))
        problems.push_back("The QuakeSpy program " + quakeSpy + " is not found.");
}

// A log that cannot be made leaves the program the output of this program, and the launch goes on.
void SurveyLog(const std::optional<std::string>& log, const char* whose, std::vector<std::string>& problems) {
    if (!log)
        return;
    if (const auto refusal = platform::LogRefusal(*log))
        problems.push_back(*log + " can't be written (" + refusal->reason + "): " + whose +
                           " output goes where Tarvo's own goes.");
}

// Off Windows the line is quoted for a shell; on Windows it is the line the system itself splits.
std::string CommandLineText(const LaunchDescription& description) {
    return platform::HasPosixShell() ? ShellCommandLine(description.start) : description.plan.commandLine;
}

} // namespace

// A launch refuses without a configuration, having saved nothing, and without a game line, having saved the
// configuration; otherwise it writes every game's files, then starts the game.
LaunchDescription DescribeLaunch(const LaunchSetting& setting) {
    LaunchDescription description;
    description.passThrough = setting.choices.passThrough;
    description.plan = PlanLaunch(setting.choices);
    description.start = platform::PlanProgramStart(description.plan.commandLine, description.plan.currentDir);
    Survey survey{setting.choices.game, setting.choices.directory, {}, {}};
    if (!setting.configurationChosen)
        survey.problems.push_back("No configuration is chosen: LAUNCH! refuses to start.");
    else
        survey.Write(setting.dataFile);
    if (description.plan.gameLine.empty()) {
        survey.problems.push_back(
            "The game has neither a working directory nor a command: LAUNCH! refuses to start.");
    } else {
        for (std::string& problem : StartProblems(description.start))
            survey.problems.push_back(std::move(problem));
        const auto warnings =
            EngineWarnings(description.start, ProgramTextOnPath(description.start), setting.choices.game);
        survey.problems.insert(survey.problems.end(), warnings.begin(), warnings.end());
    }
    if (setting.configurationChosen && !description.plan.gameLine.empty()) {
        SurveyWalks(PlanGameFiles(setting.games, setting.walk), survey);
        SurveySharedFolders(setting.games, survey.problems);
    }
    SurveyQuakeSpy(setting.quakeSpy, survey.problems);
    description.commandLine = CommandLineText(description);
    const std::string programFolder = platform::DirectoryPart(setting.dataFile);
    description.gameLog = platform::LaunchLogPath(platform::kLaunchLogName, programFolder);
    description.quakeSpyLog = platform::LaunchLogPath(platform::kQuakeSpyLogName, programFolder);
    SurveyLog(description.gameLog, "the game's", survey.problems);
    SurveyLog(description.quakeSpyLog, "QuakeSpy's", survey.problems);
    description.files = std::move(survey.files);
    description.problems = std::move(survey.problems);
    return description;
}

std::vector<std::string> DescriptionText(const LaunchDescription& description) {
    std::vector<std::string> lines = StartLines(description.start);
    lines.push_back("Command line: " + description.commandLine);
    const std::vector<std::string> glide = GlideLines(description.passThrough, description.plan.environment);
    lines.insert(lines.end(), glide.begin(), glide.end());
    // A copy, because the log lines with their remarks are for display and must not get into the
    // description's own list of paths.
    std::vector<std::string> files = description.files;
    if (description.gameLog)
        files.push_back(*description.gameLog + " (the game's output)");
    if (description.quakeSpyLog)
        files.push_back(*description.quakeSpyLog + " (QuakeSpy's output, when QuakeSpy starts)");
    AddList(lines, "Files a launch writes:", files);
    AddList(lines, "Problems:", description.problems);
    return lines;
}

} // namespace output
