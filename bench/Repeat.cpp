// SPDX-License-Identifier: GPL-3.0-or-later
// One side of a figure of scripts/bench, repeated, for counting what it costs under a tool that counts
// (strace -f -c, valgrind --tool=callgrind): the difference between two counts is that of the repeats.
//   bench_repeat launch|floor shipped|98 unchanged|changed COUNT
//   bench_repeat ok|ok-floor shipped|98 COUNT
// Without COUNT the site is only made ready. Each repeat is the side's function (LaunchBench::Launch,
// LaunchBench::Floor, OkBench::Ok, OkBench::Floor), which callgrind's --toggle-collect can name. The
// generated catalogue has 3 modifications a game for a launch, 50 for OK.
#include "LaunchBench.h"
#include "OkBench.h"

#include "toolkit/Application.h"

#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

std::function<void(Site&)> CatalogueWriter(const std::string& catalogue, int modifications) {
    return [=](Site& site) {
        if (catalogue == "shipped")
            site.WriteShippedCatalogue();
        else
            site.WriteGeneratedCatalogue(std::atoi(catalogue.c_str()), modifications);
    };
}

int Usage() {
    std::cerr << "usage: bench_repeat launch|floor shipped|GAMES unchanged|changed [COUNT]\n"
                 "       bench_repeat ok|ok-floor shipped|GAMES [COUNT]"
              << std::endl;
    return 2;
}

void Repeat(int count, const std::function<void()>& side, const std::function<void()>& settle) {
    for (int i = 0; i < count; ++i) {
        settle();
        side();
    }
    settle();
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string side = argc > 1 ? argv[1] : "";
    const bool ok = side == "ok" || side == "ok-floor";
    if (argc < (ok ? 3 : 4))
        return Usage();
    const std::string catalogue = argv[2];
    const int count = argc > (ok ? 3 : 4) ? std::atoi(argv[ok ? 3 : 4]) : 0;
    tk::Application application(argc, argv);
    application.SetTitle("Tarvo");
    NoDialogs dialogs;
    if (ok) {
        OkBench bench(CatalogueWriter(catalogue, 50));
        Repeat(
            count, [&] { side == "ok" ? bench.Ok() : bench.Floor(); }, [] { sync(); });
    } else {
        LaunchBench bench(CatalogueWriter(catalogue, 3), std::string(argv[3]) == "changed");
        Repeat(
            count, [&] { side == "floor" ? bench.Floor() : bench.Launch(); }, LaunchBench::Settle);
    }
    return 0;
}
