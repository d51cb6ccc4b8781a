// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: from the spawn of the program to the first paint of its window, and the resident memory then,
// against a plain Qt program that builds the same two windows from the same layout tables with the same
// widgets, fonts, texts and pictures; under Xvfb and offscreen, each program told its platform.
#include "Figures.h"
#include "PlainWindowsInput.h"
#include "Site.h"
#include "Spawn.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <unistd.h>

namespace {

// Starts two programs repeatedly on each platform and turns what they report through a pipe into a
// time row and a memory row. AddStartupFigures prepares one site that all runs share as their
// folder, and takes the floor's arguments from its windows. Run performs a single start and
// AddPlatformRows gathers the samples of both sides, warm-up runs excluded, before summarizing
// them.
constexpr int kPairs = 25;
constexpr double kMilliseconds = 1e3;
// Bytes to units of 1024 * 1024: 52428800 bytes become 50.
constexpr double kMegabytes = 1.0 / (1024 * 1024);

struct FirstPaint {
    double seconds = 0; // from the spawn
    double residentBytes = 0;
    int widgets = 0;
};

struct Program {
    std::string path;
    std::vector<std::string> arguments;
};

struct Platform {
    std::string name; // as the table shows it
    std::vector<std::string> environment;
};

FirstPaint Run(const Program& program, const Platform& platform, const Site& site) {
    int report[2];
    if (pipe(report) != 0)
        std::abort();
    // Taken before the spawn, so the cost of creating the process counts towards the result.
    const auto spawned = std::chrono::steady_clock::now();
    const pid_t child =
        SpawnReporting(program.path, program.arguments, site.Root(), report[1], platform.environment);
    // The parent must drop its copy of the write end, or the read loop below would never meet end
    // of file after the child exits.
    close(report[1]);
    char text[128] = {};
    std::size_t got = 0;
    // A pipe may deliver the report in pieces, so reading goes on until end of file or 127 bytes;
    // the last byte stays zero and terminates the text for sscanf.
    for (ssize_t n; got < sizeof text - 1 && (n = read(report[0], text + got, sizeof text - 1 - got)) > 0;)
        got += std::size_t(n);
    close(report[0]);
    WaitFor(child);
    long long paintedNanoseconds = 0;
    long long resident = 0;
    FirstPaint result;
    // Fewer than three numbers, as from a child that died early, ends the whole bench instead of
    // leaving a zero sample in the figures.
    if (std::sscanf(text, "%lld %lld %d", &paintedNanoseconds, &resident, &result.widgets) != 3) {
        std::cerr << "bench: " << program.path << " reported no first paint on " << platform.name
                  << std::endl;
        std::exit(1);
    }
    // The reported count is read as steady_clock time, so the child must take it from that same
    // clock. Spawned at 5000000000 ns and painted at 5120000000 ns gives 0.12 s.
    const auto painted = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(paintedNanoseconds));
    result.seconds = std::chrono::duration<double>(painted - spawned).count();
    result.residentBytes = double(resident);
    return result;
}

// Xvfb where the bench runs under an X server (scripts/bench starts one), and offscreen.
std::vector<Platform> Platforms() {
    std::vector<Platform> platforms;
    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY counts as none.
    if (display != nullptr && *display != '\0')
        platforms.push_back({"Xvfb", EnvironmentWith({{"QT_QPA_PLATFORM", "xcb"}})});
    else
        std::cerr << "bench: no X display; the start-up is measured offscreen only" << std::endl;
    platforms.push_back({"offscreen", EnvironmentWith({{"QT_QPA_PLATFORM", "offscreen"}})});
    return platforms;
}

void AddPlatformRows(Results& results, const Site& site, const Program& tarvo, const Program& floor,
                     const Platform& platform) {
    // One discarded start of each program, so that first-time costs such as reading its files from
    // disk stay out of the samples.
    Run(tarvo, platform, site);
    Run(floor, platform, site);
    std::vector<double> tarvoSeconds, floorSeconds, tarvoBytes, floorBytes;
    int tarvoWidgets = 0, floorWidgets = 0;
    for (int i = 0; i < kPairs; ++i) {
        InTurn(
            i,
            [&] {
                const FirstPaint painted = Run(tarvo, platform, site);
                tarvoSeconds.push_back(painted.seconds);
                tarvoBytes.push_back(painted.residentBytes);
                tarvoWidgets = painted.widgets;
            },
            [&] {
                const FirstPaint painted = Run(floor, platform, site);
                floorSeconds.push_back(painted.seconds);
                floorBytes.push_back(painted.residentBytes);
                floorWidgets = painted.widgets;
            });
    }
    // Built after the loop because the widget counts come from the runs; those of the last pair
    // are shown.
    const std::string floorName = "plain Qt, the same windows (" + std::to_string(floorWidgets) +
                                  " widgets, Tarvo " + std::to_string(tarvoWidgets) + ")";
    results.Add({"Start-up to first paint, " + platform.name,
                 floorName,
                 Summarize(tarvoSeconds, floorSeconds),
                 "ms",
                 kMilliseconds,
                 {Goal::Kind::Ratio, 1.05}});
    // This limit is in the row's unit, so 1 means one MB, while the 1.05 above is a ratio without
    // a unit.
    results.Add({"Resident memory after first paint, " + platform.name,
                 floorName,
                 Summarize(tarvoBytes, floorBytes),
                 "MB",
                 kMegabytes,
                 {Goal::Kind::Difference, 1}});
}

} // namespace

void AddStartupFigures(Results& results) {
    Site site;
    site.WriteShippedData();
    site.WriteShippedCatalogue();
    const Program tarvo{BENCH_FIRST_PAINT, {}};
    // Opens the site's windows, so the data and catalogue must already be written.
    const Program floor{BENCH_PLAIN_WINDOWS, PlainWindowsArguments(site)};
    for (const Platform& platform : Platforms())
        AddPlatformRows(results, site, tarvo, floor, platform);
}
