// SPDX-License-Identifier: GPL-3.0-or-later
#include "LaunchBench.h"

#include "Compare.h"
#include "Spawn.h"
#include "WrittenFiles.h"

#include "platform/PlannedStart.h"
#include "store/CfgRecord.h"
#include "windows/FieldControls.h"
#include "windows/Start.h"
#include "windows/main.h"

#include <QCoreApplication>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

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

void LayOut(const std::vector<PlainFile>& files) {
    for (const PlainFile& file : files) {
        fs::create_directories(fs::path(file.path).parent_path());
        ReplacePlainly({file.path, file.bytes, file.mode, false});
    }
}

} // namespace

LaunchBench::LaunchBench(const std::function<void(Site&)>& writeCatalogue, bool changeOptions)
    : changeOptions_(changeOptions) {
    site_.WriteShippedData();
    writeCatalogue(site_);
    site_.Open();
    std::vector<std::string> written;
    for (const bool variant : changeOptions ? std::vector{true, false} : std::vector{true}) {
        if (changeOptions)
            ChangeEveryOption(site_.Settings(), variant);
        const FileIdentities before = IdentitiesBelow(site_.Root());
        LaunchSeconds(site_);
        if (written.empty())
            written = WrittenSince(before, IdentitiesBelow(site_.Root()));
        variants_.push_back(FloorFiles(written));
    }
    LayOut(variants_.back());
    start_ = StartOfLastLaunch();
}

double LaunchBench::Launch() {
    if (changeOptions_)
        ChangeEveryOption(site_.Settings(), variant_ = !variant_);
    return LaunchSeconds(site_);
}

double LaunchBench::Floor() {
    const std::vector<PlainFile>& files = variants_[nextFloor_++ % variants_.size()];
    return Seconds([&] { MakeHold(files); }) + SpawnSeconds(start_.program, start_.arguments, start_.folder);
}

void LaunchBench::Settle() {
    WaitForNoChildren();
    sync();
}

// The files of the program folder, the user's stores, are written durably, as the program writes them;
// the game folders' files, written anew at every launch, without flushing.
std::vector<PlainFile> LaunchBench::FloorFiles(const std::vector<std::string>& written) const {
    std::vector<PlainFile> files;
    for (const std::string& path : written) {
        struct stat status {};
        if (stat(path.c_str(), &status) != 0)
            std::abort();
        const std::string relative = path.substr(site_.Root().size());
        files.push_back({site_.File("floor/" + relative), ReadPlainly(path), mode_t(status.st_mode & 07777),
                         relative.find('/') == std::string::npos});
    }
    return files;
}

LaunchBench::GameStart LaunchBench::StartOfLastLaunch() const {
    const TRunButton& launch = *site_.Start().rbtnLaunch;
    const platform::PlannedStart start =
        platform::PlanProgramStart(launch.CommandLine(), launch.CurrentDir());
    return {start.file, start.arguments, launch.CurrentDir()};
}

std::string LaunchBench::FloorName() const {
    std::size_t differing = 0;
    for (std::size_t i = 0; i < variants_.front().size(); ++i)
        differing += variants_.front()[i].bytes != variants_.back()[i].bytes;
    return "spawn + the same " + std::to_string(variants_.front().size()) + " files read and compared, " +
           std::to_string(differing) + " replaced plainly";
}
