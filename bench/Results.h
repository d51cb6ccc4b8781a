// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Compare.h"

#include <string>
#include <vector>

// What a figure should reach against its floor: at most a ratio, or at most a difference.
struct Goal {
    enum class Kind { None, Ratio, Difference } kind = Kind::None;
    double limit = 0; // the ratio, or the difference in the row's unit
};

struct Row {
    std::string figure;
    std::string floor;
    Comparison comparison;
    std::string unit; // of the difference: "ms" or "MB"
    double scale = 1; // from the sides' quantity to the unit
    Goal goal;
};

// The table that scripts/bench prints and writes to build/bench/results.md.
class Results {
public:
    void Add(Row row);
    // A line printed above the table, such as the machine's load.
    void AddNote(std::string note);
    std::string Markdown() const;

private:
    std::vector<std::string> notes_;
    std::vector<Row> rows_;
};
