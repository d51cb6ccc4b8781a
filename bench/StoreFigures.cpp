// SPDX-License-Identifier: GPL-3.0-or-later
// The stores: each operation against the same file work done plainly: a rewrite against a durable
// replacement by the same bytes, a read against reading the same bytes, and a catalogue read against
// reading and splitting the same lines.
#include "Figures.h"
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
constexpr int kRecordSize = 192;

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

// Replacing the file by bytes once, durably, as the store's own rewrites replace it.
double RewriteSeconds(const std::string& path, const std::string& bytes) {
    return Seconds([&] { ReplacePlainly({path, bytes, 0644, true}); });
}

// Removing the file once, as deleting the only record does: it is written back first, untimed.
double RemoveSeconds(const std::string& path, const std::string& bytes) {
    ReplacePlainly({path, bytes, 0644, true});
    sync();
    return Seconds([&] {
        if (unlink(path.c_str()) != 0)
            std::abort();
    });
}

// The disk's queue is written before each side, so that no side flushes what the other left.
void Settle() {
    sync();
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
    const std::string kept = bytes.substr(0, std::size_t(last) * kRecordSize);
    const std::string count = std::to_string(records) + (records == 1 ? " record" : " records");
    auto add = [&](const std::string& name, const std::string& floor, const Comparison& comparison) {
        results.Add({name + ", " + count, floor, comparison, "ms", kMilliseconds, {}});
    };

    f.cmbConfig->SetItemIndex(last);
    add("SaveDat", "a durable rewrite of the same bytes",
        Compare(
            kPairs, [&] { return Seconds([&] { f.SaveDat(); }); },
            [&] { return RewriteSeconds(floorPath, bytes); }, Settle));
    add("LoadDat", "reading the record once",
        Compare(
            kPairs, [&] { return Seconds([&] { f.LoadDat(); }); },
            [&] { return ReadOnceSeconds(path, std::size_t(last) * kRecordSize, kRecordSize); }, Settle));
    s.cmbLaunchConfig->SetItemIndex(last);
    add("SetActive", "a durable rewrite of the same bytes",
        Compare(
            kPairs, [&] { return Seconds([&] { s.SetActive(); }); },
            [&] { return RewriteSeconds(floorPath, bytes); }, Settle));
    add("DelCfgRec", kept.empty() ? "removing the file" : "a durable rewrite of the kept records",
        Compare(
            kPairs,
            [&] {
                store::RewriteFile(path, bytes);
                sync();
                return Seconds([&] { f.DelCfgRec(last); });
            },
            [&] { return kept.empty() ? RemoveSeconds(floorPath, bytes) : RewriteSeconds(floorPath, kept); },
            Settle));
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
