// SPDX-License-Identifier: GPL-3.0-or-later
// The stores: each operation against the same file work done plainly: a save that changes a record against
// reading the file and replacing it durably, one that changes nothing against reading and comparing it, a
// read against reading the same bytes, a deletion against reading the file and rewriting what it keeps,
// and a catalogue read against reading and splitting the same lines.
#include "Figures.h"
#include "FileWorkFloor.h"
#include "OkBench.h"
#include "PlainFiles.h"
#include "Site.h"

#include "store/RewriteFile.h"
#include "windows/Start.h"
#include "windows/main.h"

#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <unistd.h>
#include <utility>

namespace {

constexpr int kPairs = 40;
constexpr double kMilliseconds = 1e3;
constexpr std::size_t kRecordSize = 192;

std::string ReadAll(const std::string& path) {
    std::string bytes;
    if (!store::ReadWholeFile(path, bytes))
        std::abort();
    return bytes;
}

// Reading size bytes at offset, once.
double ReadOnceSeconds(const std::string& path, std::size_t offset, std::size_t size) {
    std::string bytes(size, '\0');
    return Seconds([&] {
        const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0 || pread(file, bytes.data(), size, off_t(offset)) != ssize_t(size))
            std::abort();
        close(file);
    });
}

// Deleting the last record plainly: the file, written back first, untimed, read, and replaced durably by
// the records in front of the last, or removed where there are none.
double DeleteLastSeconds(const std::string& path, const std::string& bytes) {
    ReplacePlainly({path, bytes, 0644, true});
    sync();
    return Seconds([&] {
        const std::string read = ReadPlainly(path);
        if (read.size() > kRecordSize)
            ReplacePlainly({path, read.substr(0, read.size() - kRecordSize), 0644, true});
        else if (unlink(path.c_str()) != 0)
            std::abort();
    });
}

// The disk's queue is written before each side, so that no side flushes what the other left.
void Settle() {
    sync();
}

// A store operation against its file work done plainly (see FileWorkFloor): the data file read and
// compared, and replaced durably where it differs. With two variants the record changes at every call:
// each call runs the next variant, as does each side of the floor.
Comparison CompareWithFileWork(const Site& site, const std::function<void(bool)>& variant, bool changing) {
    std::vector<std::function<void()>> variants{[&] { variant(true); }};
    if (changing)
        variants.push_back([&] { variant(false); });
    FileWorkFloor floor(site, variants, {site.File("Tarvo.dat")});
    bool next = false;
    return Compare(
        kPairs,
        [&] {
            next = !changing || !next;
            return Seconds([&] { variant(next); });
        },
        [&] { return floor.NextSeconds(); }, Settle);
}

void AddDataFileRows(Results& results, int records) {
    Site site;
    site.WriteRecords(records);
    site.WriteShippedCatalogue();
    site.Open();
    TformMain& f = site.Settings();
    TdlgStart& s = site.Start();
    const int last = records - 1;
    const std::string path = site.File("Tarvo.dat");
    const std::string floorPath = site.File("floor.dat");
    const std::string bytes = ReadAll(path);
    const std::string count = std::to_string(records) + (records == 1 ? " record" : " records");
    auto add = [&](const std::string& name, const std::string& floor, const Comparison& comparison) {
        results.Add({name + ", " + count, floor, comparison, "ms", kMilliseconds, {}});
    };
    const std::string changedFloor = "reading the file, a durable rewrite with the change";
    const std::string unchangedFloor = "reading the file and comparing it";

    f.cmbConfig->SetItemIndex(last);
    const auto save = [&](bool variant) {
        f.chbShadows->SetChecked(variant);
        f.SaveDat();
    };
    add("SaveDat, an option changed", changedFloor, CompareWithFileWork(site, save, true));
    add("SaveDat, nothing changed", unchangedFloor, CompareWithFileWork(site, save, false));
    add("LoadDat", "reading the record once",
        Compare(
            kPairs, [&] { return Seconds([&] { f.LoadDat(); }); },
            [&] { return ReadOnceSeconds(path, std::size_t(last) * kRecordSize, kRecordSize); }, Settle));
    // With one record, the other choice is none: no record is marked active.
    const auto choose = [&](bool variant) {
        s.cmbLaunchConfig->SetItemIndex(variant ? last : last - 1);
        s.SetActive();
    };
    add("SetActive, another configuration chosen", changedFloor, CompareWithFileWork(site, choose, true));
    add("SetActive, the same configuration chosen", unchangedFloor, CompareWithFileWork(site, choose, false));
    add("DelCfgRec",
        records == 1 ? "reading the file and removing it"
                     : "reading the file, a durable rewrite of the records kept",
        Compare(
            kPairs,
            [&] {
                store::RewriteFile(path, bytes);
                sync();
                return Seconds([&] { f.DelCfgRec(last); });
            },
            [&] { return DeleteLastSeconds(floorPath, bytes); }, Settle));
}

void AddCatalogueRows(Results& results) {
    Site site;
    site.WriteShippedData();
    site.WriteGeneratedCatalogue(98, 50);
    site.Open();
    TformMain& f = site.Settings();
    const std::string path = site.File("Tarvo.ini");
    const std::string count = ", 98 games × 50 modifications";
    const std::string floor = "reading and splitting the same lines";
    std::size_t lines = 0;
    const Side readAndSplit = [&] { return Seconds([&] { lines = SplitLines(ReadPlainly(path)).size(); }); };
    results.Add({"LoadFileInfo" + count,
                 floor,
                 Compare(
                     kPairs, [&] { return Seconds([&] { f.LoadFileInfo(); }); }, readAndSplit, Settle),
                 "ms",
                 kMilliseconds,
                 {}});
    f.cmbGame->SetItemIndex(97);
    results.Add({"LoadGameInfo of the last game" + count,
                 floor,
                 Compare(
                     kPairs, [&] { return Seconds([&] { f.LoadGameInfo(); }); }, readAndSplit, Settle),
                 "ms",
                 kMilliseconds,
                 {}});
    if (lines == 0)
        std::abort();
}

// OK saves the configuration and the game shown, and marks the configuration chosen active: against the
// files it writes, read and compared, and replaced durably where they differ.
void AddOkRows(Results& results) {
    const std::pair<std::string, std::function<void(Site&)>> catalogues[] = {
        {"shipped catalogue (3 games)", [](Site& site) { site.WriteShippedCatalogue(); }},
        {"98 games × 50 modifications", [](Site& site) { site.WriteGeneratedCatalogue(98, 50); }},
    };
    for (const auto& [catalogue, write] : catalogues) {
        OkBench bench(write);
        results.Add({"OK, an option changed, " + catalogue,
                     bench.FloorName(),
                     Compare(
                         kPairs, [&] { return bench.Ok(); }, [&] { return bench.Floor(); }, Settle),
                     "ms",
                     kMilliseconds,
                     {Goal::Kind::Ratio, 1.3}});
    }
}

} // namespace

void AddStoreFigures(Results& results) {
    for (const int records : {1, 100, 10000})
        AddDataFileRows(results, records);
    AddCatalogueRows(results);
    AddOkRows(results);
}
