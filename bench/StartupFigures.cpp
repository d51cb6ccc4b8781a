// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: from the spawn of the program to the first paint of its window, and the resident memory then,
// against a bare Qt program that shows a picture window of the start window's size and creates a hidden
// window of the settings window's size with as many widgets as the program has.
#include "Figures.h"
#include "Site.h"
#include "Spawn.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <unistd.h>

namespace {

constexpr int kPairs = 25;
constexpr double kMilliseconds = 1e3;
constexpr double kMegabytes = 1.0 / (1024 * 1024);

struct FirstPaint {
    double seconds = 0; // from the spawn
    double residentBytes = 0;
    int widgets = 0;
};

FirstPaint Run(const std::string& program, const std::vector<std::string>& arguments, const Site& site) {
    int report[2];
    if (pipe(report) != 0)
        std::abort();
    const auto spawned = std::chrono::steady_clock::now();
    const pid_t child = SpawnReporting(program, arguments, site.Root(), report[1]);
    close(report[1]);
    char text[128] = {};
    std::size_t got = 0;
    for (ssize_t n; got < sizeof text - 1 && (n = read(report[0], text + got, sizeof text - 1 - got)) > 0;)
        got += std::size_t(n);
    close(report[0]);
    WaitFor(child);
    long long paintedNanoseconds = 0;
    long long resident = 0;
    FirstPaint result;
    if (std::sscanf(text, "%lld %lld %d", &paintedNanoseconds, &resident, &result.widgets) != 3) {
        std::cerr << "bench: " << program << " reported no first paint" << std::endl;
        std::exit(1);
    }
    const auto painted = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(paintedNanoseconds));
    result.seconds = std::chrono::duration<double>(painted - spawned).count();
    result.residentBytes = double(resident);
    return result;
}

} // namespace

void AddStartupFigures(Results& results) {
    Site site;
    site.WriteShippedData();
    site.WriteShippedCatalogue();
    const int widgets = Run(BENCH_FIRST_PAINT, {}, site).widgets;
    const std::vector<std::string> bareArguments{std::to_string(widgets)};
    Run(BENCH_BARE_QT, bareArguments, site);

    std::vector<double> tarvoSeconds, bareSeconds, tarvoBytes, bareBytes;
    for (int i = 0; i < kPairs; ++i) {
        const FirstPaint tarvo = Run(BENCH_FIRST_PAINT, {}, site);
        const FirstPaint bare = Run(BENCH_BARE_QT, bareArguments, site);
        if (bare.widgets != tarvo.widgets) {
            std::cerr << "bench: the bare program has " << bare.widgets << " widgets, Tarvo " << tarvo.widgets
                      << std::endl;
            std::exit(1);
        }
        tarvoSeconds.push_back(tarvo.seconds);
        bareSeconds.push_back(bare.seconds);
        tarvoBytes.push_back(tarvo.residentBytes);
        bareBytes.push_back(bare.residentBytes);
    }
    const std::string floor = "bare Qt program, " + std::to_string(widgets) + " widgets";
    results.Add({"Start-up to first paint",
                 floor,
                 Summarize(tarvoSeconds, bareSeconds),
                 "ms",
                 kMilliseconds,
                 {Goal::Kind::Ratio, 1.10}});
    results.Add({"Resident memory after first paint",
                 floor,
                 Summarize(tarvoBytes, bareBytes),
                 "MB",
                 kMegabytes,
                 {Goal::Kind::Difference, 2}});
}
