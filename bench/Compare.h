// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <vector>

// A figure against its floor, measured side by side: the pairs run figure, floor, figure, floor, ... so
// that both sides meet the machine in the same state. Only ratios and differences of pairs are reported,
// never a time on its own.
struct Spread {
    double median = 0;
    double min = 0;
    double max = 0;
};

struct Comparison {
    Spread ratio;      // figure / floor, pair by pair
    Spread difference; // figure - floor, pair by pair, in the sides' own unit
    int pairs = 0;
};

Comparison Summarize(const std::vector<double>& figure, const std::vector<double>& floor);

// Each side returns the quantity it measured (seconds of its timed part); what it does around that part is
// not counted. The first pairs only warm up.
using Side = std::function<double()>;
Comparison Compare(int pairs, const Side& figure, const Side& floor);

// The seconds that call took, on the monotonic clock.
double Seconds(const std::function<void()>& call);
