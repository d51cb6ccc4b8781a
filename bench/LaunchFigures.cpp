// SPDX-License-Identifier: GPL-3.0-or-later
// The launch: from the start of the LAUNCH! click handler to the game's successful exec, against the same
// work done plainly: the spawn of the same program, and the files the launch writes made to hold the same
// bytes, each read and compared, and replaced through a new file and a rename, with the same flushes, where
// it differs.
#include "Figures.h"
#include "LaunchBench.h"
#include "Spawn.h"

#include "platform/StartProgram.h"

#include <cstdlib>
#include <functional>

namespace {

constexpr int kPairs = 30;
constexpr double kMilliseconds = 1e3;

void AddLaunchRows(Results& results, const std::string& catalogue,
                   const std::function<void(Site&)>& writeCatalogue, const Goal& unchangedGoal,
                   const Goal& changedGoal) {
    for (const bool changeOptions : {false, true}) {
        LaunchBench bench(writeCatalogue, changeOptions);
        const Comparison comparison = Compare(
            kPairs, [&] { return bench.Launch(); }, [&] { return bench.Floor(); }, LaunchBench::Settle);
        results.Add(
            {"Launch, " + catalogue + (changeOptions ? ", every option changed" : ", nothing changed"),
             bench.FloorName(), comparison, "ms", kMilliseconds,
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
