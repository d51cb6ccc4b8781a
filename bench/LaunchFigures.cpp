// SPDX-License-Identifier: GPL-3.0-or-later
// The launch: from the start of the LAUNCH! click handler to the game's successful exec, against the same
// work done plainly: the spawn of the same program, and the files the launch writes made to hold the same
// bytes, each read and compared, and replaced through a new file and a rename, with the same flushes, where
// it differs.
#include "Figures.h"
#include "PlainFiles.h"
#include "Site.h"
#include "Spawn.h"
#include "WrittenFiles.h"

#include "platform/PlannedStart.h"
#include "platform/StartProgram.h"
#include "store/CfgRecord.h"
#include "windows/FieldControls.h"
#include "windows/Start.h"
#include "windows/main.h"

#include <QCoreApplication>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kPairs = 30;
constexpr double kMilliseconds = 1e3;

// Every option of the settings window takes one of two values, so that every script and batch file
// differs from the one the last launch wrote.
void ChangeEveryOption(TformMain& f, bool variant) {
    for (const FieldControl& row : kFieldControls) {
        const store::FieldKind kind = store::FieldOf(row.field).kind;
        if (row.field == store::CfgField::Hud)
            (variant ? f.rbtnlHUD : f.rbtnrHUD)->SetChecked(true);
        else if (kind == store::FieldKind::Integer)
            f.Get<tk::ComboBox>(row.control).SetItemIndex(variant ? 1 : 2);
        else if (kind == store::FieldKind::Flag)
            f.Get<tk::CheckBox>(row.control).SetChecked(variant);
        else
            f.Get<tk::Edit>(row.control).SetText(variant ? "1" : "2");
    }
}

// Before each side: the last game collected, the disk's queue written.
void Settle() {
    WaitForNoChildren();
    sync();
}

// The launch button closes the program after a start; here the windows stay for the next launch. The
// figure ends with the game's exec; the button then waits for the game to settle, which it does at once
// by ending well, and ignores clicks until it has.
double LaunchSeconds(Site& site) {
    TRunButton& launch = *site.Start().rbtnLaunch;
    launch.OnCloseProgram = {};
    const double seconds = Seconds([&] { launch.Click(); });
    while (launch.Settling())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return seconds;
}

// What one launch wrote, as the floor writes it in a folder of its own that mirrors the site: the files of
// the program folder, the user's stores, durably, as the program writes them; the game folders' files,
// written anew at every launch, without flushing.
std::vector<PlainFile> FloorFiles(const Site& site, const std::vector<std::string>& written) {
    std::vector<PlainFile> files;
    for (const std::string& path : written) {
        struct stat status {};
        if (stat(path.c_str(), &status) != 0)
            std::abort();
        const std::string relative = path.substr(site.Root().size());
        files.push_back({site.File("floor/" + relative), ReadPlainly(path), mode_t(status.st_mode & 07777),
                         relative.find('/') == std::string::npos});
    }
    return files;
}

void LayOut(const std::vector<PlainFile>& files) {
    for (const PlainFile& file : files) {
        fs::create_directories(fs::path(file.path).parent_path());
        ReplacePlainly({file.path, file.bytes, file.mode, false});
    }
}

// The launch's spawn, done plainly: the program and arguments the launch started, in its folder.
struct GameStart {
    std::string program;
    std::vector<std::string> arguments;
    std::string folder;
};

GameStart StartOfLastLaunch(const Site& site) {
    const TRunButton& launch = *site.Start().rbtnLaunch;
    const platform::PlannedStart start =
        platform::PlanProgramStart(launch.CommandLine(), launch.CurrentDir());
    return {start.file, start.arguments, launch.CurrentDir()};
}

std::string FloorName(const std::vector<std::vector<PlainFile>>& variants) {
    std::size_t differing = 0;
    for (std::size_t i = 0; i < variants.front().size(); ++i)
        differing += variants.front()[i].bytes != variants.back()[i].bytes;
    return "spawn + the same " + std::to_string(variants.front().size()) + " files read and compared, " +
           std::to_string(differing) + " replaced plainly";
}

void AddLaunchRows(Results& results, const std::string& catalogue,
                   const std::function<void(Site&)>& writeCatalogue, const Goal& unchangedGoal,
                   const Goal& changedGoal) {
    for (const bool changeOptions : {false, true}) {
        Site site;
        site.WriteShippedData();
        writeCatalogue(site);
        site.Open();
        // One launch of each variant, untimed, shows what a launch writes and with which bytes: the first
        // creates every file the launch writes.
        std::vector<std::string> written;
        std::vector<std::vector<PlainFile>> variants;
        for (const bool variant : changeOptions ? std::vector{true, false} : std::vector{true}) {
            if (changeOptions)
                ChangeEveryOption(site.Settings(), variant);
            const FileIdentities before = IdentitiesBelow(site.Root());
            LaunchSeconds(site);
            if (written.empty())
                written = WrittenSince(before, IdentitiesBelow(site.Root()));
            variants.push_back(FloorFiles(site, written));
        }
        LayOut(variants.back());
        const GameStart start = StartOfLastLaunch(site);
        const Comparison comparison = Compare(
            kPairs,
            [&, variant = false]() mutable {
                if (changeOptions)
                    ChangeEveryOption(site.Settings(), variant = !variant);
                return LaunchSeconds(site);
            },
            [&, next = std::size_t(0)]() mutable {
                const std::vector<PlainFile>& files = variants[next++ % variants.size()];
                return Seconds([&] { MakeHold(files); }) +
                       SpawnSeconds(start.program, start.arguments, start.folder);
            },
            Settle);
        results.Add(
            {"Launch, " + catalogue + (changeOptions ? ", every option changed" : ", nothing changed"),
             FloorName(variants), comparison, "ms", kMilliseconds,
             changeOptions ? changedGoal : unchangedGoal});
    }
}

} // namespace

void AddLaunchFigures(Results& results) {
    const Goal shipped{Goal::Kind::Difference, 1};
    AddLaunchRows(
        results, "shipped catalogue (3 games)", [](Site& site) { site.WriteShippedCatalogue(); }, shipped,
        shipped);
    AddLaunchRows(results, "98 games × 3 modifications",
                  [](Site& site) { site.WriteGeneratedCatalogue(98, 3); }, {Goal::Kind::Difference, 2},
                  {Goal::Kind::Ratio, 1.15});

    Site site;
    const Comparison start = Compare(
        kPairs,
        [&] {
            return Seconds([&] {
                if (platform::StartProgram(BENCH_GAME, site.Root(), 1) != 0)
                    std::abort();
            });
        },
        [&] { return SpawnSeconds(BENCH_GAME, {BENCH_GAME}, site.Root()); }, WaitForNoChildren);
    results.Add({"Program start (StartProgram)",
                 "posix_spawn of the test program",
                 start,
                 "ms",
                 kMilliseconds,
                 {Goal::Kind::Ratio, 1.5}});
}
