// SPDX-License-Identifier: GPL-3.0-or-later
#include "LoadAverage.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

// Formats the three load averages and the count of online processors as one line, or returns
// "unknown" unless all three were obtained.
std::string LoadAverage() {
    double load[3] = {};
    if (getloadavg(load, 3) != 3)
        return "unknown";
    char text[128];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f (1, 5, 15 minutes) on %ld processors", load[0], load[1],
                  load[2], sysconf(_SC_NPROCESSORS_ONLN));
    return text;
}
