// SPDX-License-Identifier: GPL-3.0-or-later
#include "Compare.h"

#include <algorithm>
#include <chrono>

namespace {

// Measures two callables in alternating pairs and reduces the samples to a median, minimum and
// maximum. Compare collects the times through InTurn, drops the warm-up pairs and hands two
// equally long vectors to Summarize, which relates them index by index before SpreadOf sorts the
// results.
constexpr int kWarmUpPairs = 2;

// Takes a copy because it sorts. The values must not be empty. An even count averages the middle
// two: 1, 2, 4, 10 give (2 + 4) / 2 = 3.
Spread SpreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

} // namespace

Comparison Summarize(const std::vector<double>& figure, const std::vector<double>& floor) {
    std::vector<double> ratios, differences;
    for (std::size_t i = 0; i < figure.size(); ++i) {
        ratios.push_back(figure[i] / floor[i]);
        differences.push_back(figure[i] - floor[i]);
    }
    return {SpreadOf(ratios), SpreadOf(differences), int(figure.size())};
}

void InTurn(int pair, const std::function<void()>& first, const std::function<void()>& second) {
    if (pair % 2 == 0) {
        first();
        second();
    } else {
        second();
        first();
    }
}

Comparison Compare(int pairs, const Side& figure, const Side& floor, const Settle& settle) {
    const auto measure = [&](const Side& side, double& into) {
        if (settle)
            settle();
        into = side();
    };
    std::vector<double> a, b;
    // With two warm-up pairs the first kept pair is i = 2, so the figure still leads it, and an
    // even number of pairs splits both orders equally.
    for (int i = 0; i < kWarmUpPairs + pairs; ++i) {
        double measured = 0, floorMeasured = 0;
        InTurn(
            i, [&] { measure(figure, measured); }, [&] { measure(floor, floorMeasured); });
        if (i < kWarmUpPairs)
            continue;
        a.push_back(measured);
        b.push_back(floorMeasured);
    }
    return Summarize(a, b);
}

double Seconds(const std::function<void()>& call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
