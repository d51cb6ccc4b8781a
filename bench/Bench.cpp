// SPDX-License-Identifier: GPL-3.0-or-later
// scripts/bench: every figure against its floor, measured side by side, as a Markdown table. Arguments:
// the table's file, and optionally one group of figures: launch, startup or stores. The program's own
// windows are offscreen; the start-up figures name the platform of each program they start.
#include "Figures.h"
#include "LoadAverage.h"
#include "Site.h"

#include "toolkit/Application.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::filesystem::path output = argc > 1 ? argv[1] : "build/bench/results.md";
    const std::filesystem::path start = std::filesystem::current_path();
    tk::Application application(argc, argv);
    application.SetTitle("Tarvo");
    NoDialogs dialogs;
    Results results;
    results.AddNote("Load average at the start: " + LoadAverage());
    const std::string only = argc > 2 ? argv[2] : "";
    if (only.empty() || only == "launch")
        AddLaunchFigures(results);
    if (only.empty() || only == "startup")
        AddStartupFigures(results);
    if (only.empty() || only == "stores")
        AddStoreFigures(results);
    results.AddNote("Load average at the end: " + LoadAverage());
    std::filesystem::current_path(start);
    std::filesystem::create_directories(std::filesystem::absolute(output).parent_path());
    std::ofstream(output) << results.Markdown();
    std::cout << "\n" << results.Markdown() << "\nWritten to " << output.string() << std::endl;
    return 0;
}
