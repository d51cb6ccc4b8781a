// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <vector>

// A figure against its floor, measured side by side: each pair runs both sides, the order turning from one
// pair to the next, so that both meet the machine in the same state and neither always follows the other.
// Only ratios and differences of pairs are reported, never a time on its own.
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

// Runs first and second in the order of pair: first leads in even pairs, second in odd ones.
void InTurn(int pair, const std::function<void()>& first, const std::function<void()>& second);

// Each side returns the quantity it measured (seconds of its timed part); what it does around that part is
// not counted. Before each side, untimed, settle brings the machine to the same state for both: the children
// of the last side reaped, the disk's queue written. The first pairs only warm up.
using Side = std::function<double()>;
using Settle = std::function<void()>;
Comparison Compare(int pairs, const Side& figure, const Side& floor, const Settle& settle = {});

// The seconds that call took, on the monotonic clock.
double Seconds(const std::function<void()>& call);
