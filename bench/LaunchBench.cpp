// SPDX-License-Identifier: GPL-3.0-or-later
#include "LaunchBench.h"

#include "Compare.h"
#include "Spawn.h"

#include "platform/PlannedStart.h"
#include "store/CfgRecord.h"
#include "windows/FieldControls.h"
#include "windows/Start.h"
#include "windows/main.h"

#include <QCoreApplication>
#include <cstdlib>
#include <unistd.h>

namespace {

// Prepares a site by untimed launches, then offers the two sides of a timed pair: Launch() clicks
// the real button, Floor() repeats the file work and the spawn plainly. The constructor's order
// matters: data and catalogue are written before the windows open, files_ launches through those
// windows, and start_ is read from the button after a launch. Launch() and files_ each keep their
// own turn, so the two sides stay on the same variant only while they are called equally often.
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

} // namespace

LaunchBench::LaunchBench(const std::function<void(Site&)>& writeCatalogue, bool changeOptions)
    : changeOptions_(changeOptions) {
    site_.WriteShippedData();
    writeCatalogue(site_);
    site_.Open();
    std::vector<std::function<void()>> variants;
    // False runs last, so that variant_, which starts as false, agrees with the options the last
    // untimed launch used.
    for (const bool variant : changeOptions ? std::vector{true, false} : std::vector{true})
        variants.push_back([this, variant] {
            if (changeOptions_)
                ChangeEveryOption(site_.Settings(), variant);
            LaunchSeconds(site_);
        });
    files_.emplace(site_, variants);
    start_ = StartOfLastLaunch();
}

double LaunchBench::Launch() {
    // The first call flips to true, the variant files_ also hands out first. The options are set
    // before the clock starts.
    if (changeOptions_)
        ChangeEveryOption(site_.Settings(), variant_ = !variant_);
    return LaunchSeconds(site_);
}

double LaunchBench::Floor() {
    // The two parts are timed apart and added, so what lies between them is not counted.
    return files_->NextSeconds() + SpawnSeconds(start_.program, start_.arguments, start_.folder);
}

void LaunchBench::Settle() {
    // Waiting comes first, so that whatever the child wrote before it ended is also in the queue
    // that sync() writes out.
    WaitForNoChildren();
    sync();
}

LaunchBench::GameStart LaunchBench::StartOfLastLaunch() const {
    const TRunButton& launch = *site_.Start().rbtnLaunch;
    const platform::PlannedStart start =
        platform::PlanProgramStart(launch.CommandLine(), launch.CurrentDir());
    return {start.file, start.arguments, launch.CurrentDir()};
}

std::string LaunchBench::FloorName() const {
    return "spawn + " + files_->Name();
}
