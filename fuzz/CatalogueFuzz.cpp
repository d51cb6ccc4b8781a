// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue as the program meets it: any bytes at all stand in Tarvo.ini. Every reader stops at the
// end of the lines, and a save or a removal keeps every line it does not mean to change.
#include "Require.h"
#include "store/Catalogue.h"
#include "store/TextFile.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The games a catalogue may hold; more are walked only as far as this.
constexpr int kMostGames = 98;

std::string Number(int value) {
    return std::to_string(value);
}

bool SameBlock(const store::GameBlock& a, const store::GameBlock& b) {
    return a.name == b.name && a.directory == b.directory &&
           std::equal(
               a.modifications.begin(), a.modifications.end(), b.modifications.begin(), b.modifications.end(),
               [](const auto& x, const auto& y) { return x.name == y.name && x.command == y.command; });
}

// Whether a save of the block is let through: then it must read back as it was written.
bool Accepted(const Lines& lines, store::Selection selection, bool adding, const store::GameBlock& block) {
    try {
        store::RefuseMisreadBlock(lines, selection, adding, block);
        return !block.modifications.empty();
    } catch (const store::CatalogueError&) {
        return false;
    }
}

// Index of the first line from line 3 on that reads as text, or the number of lines.
std::size_t Find(const Lines& lines, const std::string& text) {
    const auto found = std::find(lines.begin() + std::min<std::ptrdiff_t>(2, std::ptrdiff_t(lines.size())),
                                 lines.end(), text);
    return std::size_t(found - lines.begin());
}

// Lines 3 up to the one at end are the same in both.
bool SameHead(const Lines& a, const Lines& b, std::size_t end) {
    for (std::size_t i = 2; i < end; ++i)
        if (i >= a.size() || i >= b.size() || a[i] != b[i])
            return false;
    return true;
}

// The selection either reads as two numbers or is refused with a message naming the line.
void CheckSelection(const Lines& lines) {
    try {
        store::ReadSelection(lines, "Tarvo.ini");
        Require(lines.size() >= 2, "the selection is read from two lines");
    } catch (const store::CatalogueError& error) {
        Require(std::string(error.what()).starts_with("Tarvo.ini line "), "the refusal names the line");
    }
}

void CheckSave(const Lines& lines, int g, const store::GameBlock& block, const std::string& quakeSpy) {
    const store::Selection selection{g, 0};
    const Lines saved = store::SaveGame(lines, selection, false, block, quakeSpy);
    Require(saved.size() >= 2 && saved[0] == Number(g) && saved[1] == "0",
            "lines 1 and 2 hold the selection");
    const std::size_t before = g >= 0 ? Find(lines, Number(g)) : lines.size();
    Require(SameHead(saved, lines, std::min(before, Find(lines, "99"))), "the lines before the block stay");
    if (g < 0) {
        Require(saved.size() == std::max<std::size_t>(lines.size(), 2), "with no game selected no line goes");
        return;
    }
    // A QuakeSpy line that reads as the terminator would make a second terminator of the line behind it.
    if (!Accepted(lines, selection, false, block) || quakeSpy == "99")
        return;
    Require(SameBlock(store::ReadGameBlock(saved, g), block), "the saved block reads back as it was saved");
    Require(store::SaveGame(saved, selection, false, block, quakeSpy) == saved,
            "saving again changes nothing");
}

void CheckAdd(const Lines& lines, int games, const std::string& quakeSpy) {
    const store::GameBlock added{"New", "", {{"Normal Game", ""}}};
    const Lines saved = store::SaveGame(lines, {games, 0}, true, added, quakeSpy);
    const std::size_t terminator = Find(lines, "99");
    Require(SameHead(saved, lines, terminator), "a game is added behind the lines before the terminator");
    Require(saved.size() == std::max<std::size_t>(lines.size(), 2) + 5,
            "an added game brings its five lines");
    Require(std::equal(saved.begin() + std::ptrdiff_t(std::max<std::size_t>(terminator, 2)),
                       saved.begin() + std::ptrdiff_t(std::max<std::size_t>(terminator, 2)) + 5,
                       Lines{Number(games), "New", "", "Normal Game", ""}.begin()),
            "the added game stands in front of the terminator");
    if (Accepted(lines, {games, 0}, true, added))
        Require(SameBlock(store::ReadGameBlock(saved, games), added),
                "an added game reads back as it was added");
}

void CheckDelete(const Lines& lines, int g) {
    const Lines deleted = store::DeleteGame(lines, g);
    Require(deleted.size() >= 2 && deleted[0] == Number(g - 1) && deleted[1] == "0",
            "the game in front of the removed one is selected");
    Require(deleted.size() <= std::max<std::size_t>(lines.size(), 2), "a removal adds no line");
    Require(SameHead(deleted, lines, Find(lines, Number(g))), "the lines before the removed game stay");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Lines lines = store::SplitLines(std::string(reinterpret_cast<const char*>(data), size));
    const store::GameList list = store::ReadGameList(lines);
    Require(list.names.size() <= lines.size(), "no more games than lines");
    CheckSelection(lines);
    const int games = std::min(int(list.names.size()), kMostGames);
    const std::string quakeSpy = list.quakeSpy.value_or("C:\\QSPY\\QSPY.EXE");
    const std::set<int> chosen{-1, 0, 1, games - 1, games};
    for (const int g : chosen) {
        store::GameBlock block = store::ReadGameBlock(lines, g);
        if (block.modifications.empty())
            block = {"Game", "C:\\GAME\\", {{"Normal Game", "game.exe"}}};
        CheckSave(lines, g, block, quakeSpy);
        if (g >= 0)
            CheckDelete(lines, g);
    }
    // Every block is read once, for the sanitizers to watch.
    for (int g = 0; g < games; ++g)
        store::ReadGameBlock(lines, g);
    CheckAdd(lines, games, quakeSpy);
    return 0;
}
