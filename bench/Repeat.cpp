// SPDX-License-Identifier: GPL-3.0-or-later
// One side of a figure of scripts/bench, repeated, for counting what it costs under a tool that counts
// (strace -f -c, valgrind --tool=callgrind): the difference between two counts is that of the repeats.
//   bench_repeat launch|floor shipped|98 unchanged|changed COUNT
// Without COUNT the site is only made ready. Each repeat is the side's function LaunchBench::Launch or
// LaunchBench::Floor, which callgrind's --toggle-collect can name.
#include "LaunchBench.h"

#include "toolkit/Application.h"

#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc < 4) {
        std::cerr << "usage: bench_repeat launch|floor shipped|98 unchanged|changed [COUNT]" << std::endl;
        return 2;
    }
    const std::string side = argv[1], catalogue = argv[2], change = argv[3];
    const int count = argc > 4 ? std::atoi(argv[4]) : 0;
    tk::Application application(argc, argv);
    application.SetTitle("Tarvo");
    NoDialogs dialogs;
    LaunchBench bench(
        [&](Site& site) {
            if (catalogue == "shipped")
                site.WriteShippedCatalogue();
            else
                site.WriteGeneratedCatalogue(std::atoi(catalogue.c_str()), 3);
        },
        change == "changed");
    for (int i = 0; i < count; ++i) {
        LaunchBench::Settle();
        side == "floor" ? bench.Floor() : bench.Launch();
    }
    LaunchBench::Settle();
    return 0;
}
