// SPDX-License-Identifier: GPL-3.0-or-later
#include "Results.h"

#include <cstdio>
#include <iostream>

namespace {

// Collects the rows and notes of a bench run, echoes each to standard output as it arrives, and
// renders them as Markdown. Add and AddNote keep the order of arrival; Markdown puts the notes
// before the table and builds one line per row through SpreadText and GoalText.
std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string SpreadText(const Spread& spread, const char* format, double scale) {
    return Format(format, spread.median * scale) + " (" + Format(format, spread.min * scale) + " – " +
           Format(format, spread.max * scale) + ")";
}

// The median alone decides, and a median equal to the limit is met. A difference is scaled first
// because its limit is in the row's unit: 0.0008 s at scale 1000 is 0.8 ms, which meets a limit of
// 1.
std::string GoalText(const Row& row) {
    const Spread& ratio = row.comparison.ratio;
    const Spread& difference = row.comparison.difference;
    switch (row.goal.kind) {
    case Goal::Kind::Ratio:
        return "≤ " + Format("%.2f", row.goal.limit) + " × " +
               (ratio.median <= row.goal.limit ? "met" : "**missed**");
    case Goal::Kind::Difference:
        return "≤ +" + Format("%.1f", row.goal.limit) + " " + row.unit + " " +
               (difference.median * row.scale <= row.goal.limit ? "met" : "**missed**");
    case Goal::Kind::None:
        break;
    }
    return "";
}

} // namespace

void Results::Add(Row row) {
    std::cout << row.figure << ": " << SpreadText(row.comparison.ratio, "%.2f", 1) << " ×" << std::endl;
    rows_.push_back(std::move(row));
}

void Results::AddNote(std::string note) {
    std::cout << note << std::endl;
    notes_.push_back(std::move(note));
}

std::string Results::Markdown() const {
    std::string table;
    // The blank line behind a note ends its paragraph, so the table header is not read as part of
    // it.
    for (const std::string& note : notes_)
        table += note + "\n\n";
    table += "| Figure | Floor | Ratio: median (min – max) | Difference: median (min – max) | Goal |\n"
             "|---|---|---|---|---|\n";
    for (const Row& row : rows_)
        table += "| " + row.figure + " | " + row.floor + " | " + SpreadText(row.comparison.ratio, "%.2f", 1) +
                 " | " + SpreadText(row.comparison.difference, "%+.2f", row.scale) + " " + row.unit + " | " +
                 GoalText(row) + " |\n";
    return table;
}
