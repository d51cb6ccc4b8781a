// SPDX-License-Identifier: GPL-3.0-or-later
// The stores: each operation against reading or writing the same bytes once.
#include "Figures.h"
#include "Site.h"

#include "store/ReplaceFile.h"
#include "windows/Start.h"
#include "windows/main.h"

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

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

// Writing bytes once and flushing them to the disk, as the store's own rewrites flush.
double WriteOnceSeconds(const std::string& path, const std::string& bytes) {
    return Seconds([&] {
        const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (file < 0 || write(file, bytes.data(), bytes.size()) != ssize_t(bytes.size()) || fsync(file) != 0)
            std::abort();
        close(file);
    });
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
    add("SaveDat", "writing the file's bytes once",
        Compare(
            kPairs, [&] { return Seconds([&] { f.SaveDat(); }); },
            [&] { return WriteOnceSeconds(floorPath, bytes); }));
    add("LoadDat", "reading the record once",
        Compare(
            kPairs, [&] { return Seconds([&] { f.LoadDat(); }); },
            [&] { return ReadOnceSeconds(path, std::size_t(last) * kRecordSize, kRecordSize); }));
    s.cmbLaunchConfig->SetItemIndex(last);
    add("SetActive", "writing the file's bytes once",
        Compare(
            kPairs, [&] { return Seconds([&] { s.SetActive(); }); },
            [&] { return WriteOnceSeconds(floorPath, bytes); }));
    add("DelCfgRec", "writing the kept records once",
        Compare(
            kPairs,
            [&] {
                store::ReplaceFile(path, bytes);
                return Seconds([&] { f.DelCfgRec(last); });
            },
            [&] { return WriteOnceSeconds(floorPath, kept); }));
}

void AddCatalogueRows(Results& results) {
    Site site;
    site.WriteShippedData();
    site.WriteGeneratedCatalogue(98, 50);
    site.Open();
    TformMain& f = site.Settings();
    const std::string path = site.File("Tarvo.ini");
    const std::size_t size = ReadAll(path).size();
    const std::string count = ", 98 games × 50 modifications";
    results.Add({"LoadFileInfo" + count,
                 "reading the catalogue once",
                 Compare(
                     kPairs, [&] { return Seconds([&] { f.LoadFileInfo(); }); },
                     [&] { return ReadOnceSeconds(path, 0, size); }),
                 "ms",
                 kMilliseconds,
                 {}});
    f.cmbGame->SetItemIndex(97);
    results.Add({"LoadGameInfo of the last game" + count,
                 "reading the catalogue once",
                 Compare(
                     kPairs, [&] { return Seconds([&] { f.LoadGameInfo(); }); },
                     [&] { return ReadOnceSeconds(path, 0, size); }),
                 "ms",
                 kMilliseconds,
                 {}});
}

} // namespace

void AddStoreFigures(Results& results) {
    for (const int records : {1, 100, 10000})
        AddDataFileRows(results, records);
    AddCatalogueRows(results);
}
