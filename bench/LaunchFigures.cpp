// SPDX-License-Identifier: GPL-3.0-or-later
// The launch: from the start of the LAUNCH! click handler to the game's successful exec, against a direct
// posix_spawn of the same test program.
#include "Figures.h"
#include "Site.h"
#include "Spawn.h"

#include "platform/StartProgram.h"
#include "store/CfgRecord.h"
#include "windows/Start.h"
#include "windows/main.h"

#include <QCoreApplication>
#include <functional>

namespace {

constexpr int kPairs = 30;
constexpr double kMilliseconds = 1e3;

// Every option of the settings window takes one of two values, so that every script and batch file
// differs from the one the last launch wrote.
void ChangeEveryOption(TformMain& f, bool variant) {
    for (const CfgFieldSpec& spec : OptionFields()) {
        if (spec.field == CfgField::Hud)
            (variant ? f.rbtnlHUD : f.rbtnrHUD)->SetChecked(true);
        else if (spec.kind == FieldKind::Integer)
            f.Get<tk::ComboBox>(spec.control).SetItemIndex(variant ? 1 : 2);
        else if (spec.kind == FieldKind::Flag)
            f.Get<tk::CheckBox>(spec.control).SetChecked(variant);
        else
            f.Get<tk::Edit>(spec.control).SetText(variant ? "1" : "2");
    }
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

void AddLaunchRows(Results& results, const std::string& catalogue,
                   const std::function<void(Site&)>& writeCatalogue, double goalMilliseconds) {
    for (const bool changeOptions : {false, true}) {
        Site site;
        site.WriteShippedData();
        writeCatalogue(site);
        site.Open();
        const Comparison comparison = Compare(
            kPairs,
            [&, variant = false]() mutable {
                if (changeOptions)
                    ChangeEveryOption(site.Settings(), variant = !variant);
                return LaunchSeconds(site);
            },
            [] { return SpawnSeconds(BENCH_GAME); });
        results.Add(
            {"Launch, " + catalogue + (changeOptions ? ", every option changed" : ", nothing changed"),
             "posix_spawn of the test program",
             comparison,
             "ms",
             kMilliseconds,
             {Goal::Kind::Difference, goalMilliseconds}});
    }
}

} // namespace

void AddLaunchFigures(Results& results) {
    AddLaunchRows(
        results, "shipped catalogue (3 games)", [](Site& site) { site.WriteShippedCatalogue(); }, 5);
    AddLaunchRows(
        results, "98 games × 3 modifications", [](Site& site) { site.WriteGeneratedCatalogue(98, 3); }, 15);

    Site site;
    const Comparison start = Compare(
        kPairs,
        [&] {
            return Seconds([&] {
                if (platform::StartProgram(BENCH_GAME, site.Root(), 1) != 0)
                    std::abort();
            });
        },
        [] { return SpawnSeconds(BENCH_GAME); });
    results.Add({"Program start (StartProgram)",
                 "posix_spawn of the test program",
                 start,
                 "ms",
                 kMilliseconds,
                 {Goal::Kind::Ratio, 1.5}});
}
