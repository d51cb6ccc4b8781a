// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Catalogue.h"

#include "store/Excerpt.h"

#include <algorithm>
#include <charconv>

namespace store {
namespace {

// Reads and rewrites the catalogue as a plain list of lines, where a boundary is found only by
// comparing text, so a block's own texts can be mistaken for one. The functions keep nothing
// between calls and leave the lines they are given unchanged. A search that matches nothing
// answers with the number of lines, which its callers use as the end. RefuseMisreadBlock has to
// run before SaveGame, because SaveGame writes the block without checking its texts.
constexpr const char* kTerminator = "99";
constexpr std::size_t kFirstBlockLine = 2; // after the two selection lines

std::string Number(int value) {
    return std::to_string(value);
}

// The line at i, or an empty line past the end.
std::string LineAt(const std::vector<std::string>& lines, std::size_t i) {
    return i < lines.size() ? lines[i] : std::string();
}

std::size_t Find(const std::vector<std::string>& lines, std::size_t from, const std::string& text) {
    while (from < lines.size() && lines[from] != text)
        ++from;
    return from;
}

// From i, the first line that reads as either boundary.
std::size_t FindBoundary(const std::vector<std::string>& lines, std::size_t i, const std::string& next) {
    while (i < lines.size() && lines[i] != kTerminator && lines[i] != next)
        ++i;
    return i;
}

std::optional<int> NumberAt(const std::vector<std::string>& lines, std::size_t i) {
    const std::string line = LineAt(lines, i);
    int value = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    // The whole line has to be used up, so "12a" is no number, nor is one too large for an int. A
    // minus sign is accepted: "-1" is how DeleteGame writes that no game is selected.
    if (line.empty() || error != std::errc() || end != line.data() + line.size())
        return std::nullopt;
    return value;
}

int ParseNumber(const std::vector<std::string>& lines, std::size_t i, const std::string& path) {
    const auto value = NumberAt(lines, i);
    const std::string line = LineAt(lines, i);
    if (!value)
        throw CatalogueError(path + " line " + Number(int(i) + 1) + " is not a whole number: \"" +
                             Excerpt(line) + "\"");
    return *value;
}

// Moves lines from i on to out; the line after each terminator becomes quakeSpy.
void MoveTail(std::vector<std::string>& lines, std::size_t i, const std::string& quakeSpy,
              std::vector<std::string>& out) {
    for (bool afterTerminator = false; i < lines.size(); ++i) {
        const bool terminator = lines[i] == kTerminator;
        out.push_back(afterTerminator ? quakeSpy : std::move(lines[i]));
        afterTerminator = terminator;
    }
}

// Behind the 99th game the line reading "99" that ends its block is either the terminator or the number line
// of a 100th game. It is a game's when at least the lines of a game block follow it (a name, a directory, a
// modification and its command) instead of the terminator's QuakeSpy line. A well-formed catalogue ends with
// its QuakeSpy line, so it is never taken for more games, whatever its names, directories and commands.
bool NumbersAGame(const std::vector<std::string>& lines, std::size_t terminatorOrNumber, int number) {
    constexpr std::size_t kGameBlockLines = 4;
    return number == kMostGames && lines.size() - terminatorOrNumber > kGameBlockLines;
}

// The game blocks as the game list reads them: where each game's name line is, also behind the 99th game,
// and the terminator line's place, or the number of lines when there is none.
struct Walk {
    std::vector<std::size_t> nameLines;
    std::size_t terminator;
};
Walk WalkGames(const std::vector<std::string>& lines) {
    Walk walk{{}, lines.size()};
    for (std::size_t i = kFirstBlockLine + 1; i < lines.size(); ++i) {
        walk.nameLines.push_back(i);
        const int next = int(walk.nameLines.size());
        i = FindBoundary(lines, i + 1, Number(next));
        if (i >= lines.size() || (lines[i] == kTerminator && !NumbersAGame(lines, i, next))) {
            walk.terminator = i;
            break;
        }
    }
    return walk;
}

// The block of game g whose number line is at i; empty when i is past the end.
GameBlock BlockAt(const std::vector<std::string>& lines, std::size_t i, int g) {
    GameBlock block;
    if (i >= lines.size())
        return block;
    block.name = LineAt(lines, ++i);
    block.directory = LineAt(lines, ++i);
    const std::string next = Number(g + 1);
    for (++i; i < lines.size();) {
        block.modifications.push_back({lines[i], LineAt(lines, i + 1)});
        i += 2;
        if (i < lines.size() && (lines[i] == next || lines[i] == kTerminator))
            break;
    }
    return block;
}

// The game number a line holds as Number writes it; nothing for any other line.
std::optional<int> GameNumberOf(const std::string& line) {
    constexpr std::size_t kMostDigits = 9;
    if (line.empty() || line.size() > kMostDigits || (line.size() > 1 && line[0] == '0') ||
        line.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoi(line);
}

// With no game selected there is no block to write: every game stays as it was, and only the line after
// the terminator becomes quakeSpy.
std::vector<std::string> SaveSelection(std::vector<std::string> lines, Selection selection,
                                       const std::string& quakeSpy) {
    std::vector<std::string> out{Number(selection.game), Number(selection.modification)};
    out.reserve(lines.size());
    const std::size_t terminator = WalkGames(lines).terminator;
    for (std::size_t i = kFirstBlockLine; i < lines.size(); ++i)
        out.push_back(i == terminator + 1 ? quakeSpy : std::move(lines[i]));
    return out;
}

} // namespace

GameList ReadGameList(const std::vector<std::string>& lines) {
    GameList list;
    const Walk walk = WalkGames(lines);
    const std::size_t listed = std::min(walk.nameLines.size(), std::size_t(kMostGames));
    for (std::size_t g = 0; g < listed; ++g)
        list.names.push_back(lines[walk.nameLines[g]]);
    if (walk.terminator < lines.size())
        list.quakeSpy = LineAt(lines, walk.terminator + 1);
    return list;
}

bool HoldsMoreGames(const std::vector<std::string>& lines) {
    return WalkGames(lines).nameLines.size() > std::size_t(kMostGames);
}

GameBlock ReadGameBlock(const std::vector<std::string>& lines, int g) {
    return BlockAt(lines, Find(lines, kFirstBlockLine, Number(g)), g);
}

// Each block starts at the first line that holds its number: where each number first stands is found in
// one pass.
std::vector<GameBlock> ReadGameBlocks(const std::vector<std::string>& lines, int count) {
    std::vector<std::size_t> starts(std::size_t(std::max(count, 0)), lines.size());
    for (std::size_t i = kFirstBlockLine; i < lines.size(); ++i) {
        const auto g = GameNumberOf(lines[i]);
        if (g && *g < count && starts[std::size_t(*g)] == lines.size())
            starts[std::size_t(*g)] = i;
    }
    std::vector<GameBlock> blocks;
    for (int g = 0; g < count; ++g)
        blocks.push_back(BlockAt(lines, starts[std::size_t(g)], g));
    return blocks;
}

bool ReadsAsNumberLine(const std::string& text) {
    const bool digits =
        !text.empty() && text.size() <= 2 && text.find_first_not_of("0123456789") == std::string::npos;
    // Boundaries are compared with what Number writes, which has no leading zeros: "7" can match,
    // "07" can't.
    return digits && (text.size() == 1 || text[0] != '0');
}

std::string NumberLineRefusal(const std::string& text, const std::string& as) {
    const std::string reader = text == kTerminator ? "a line holding only 99 as its end"
                                                   : "a line holding only a number as a game's start";
    return "\"" + text + "\" can't be used as " + as + ": the game list reads " + reader + ".";
}

void RefuseMisreadBlock(const std::vector<std::string>& lines, Selection selection, bool adding,
                        const GameBlock& block) {
    const int g = selection.game;
    if (g < 0)
        return;
    const Walk walk = WalkGames(lines);
    const int games = int(walk.nameLines.size());
    // The block ends at the next game's number line, and a later game's block starts at the first line that
    // reads as its number.
    auto refuse = [&](const std::string& text, const char* as) {
        // At most two digits get this far, so stoi can't overflow; -1 stands for a text that is no
        // number line.
        const int number = ReadsAsNumberLine(text) ? std::stoi(text) : -1;
        // With g = 1 and four games, "2" and "3" are refused, while "0", "1" and "4" are kept. The
        // test for g + 1 stands apart because behind the last game that number isn't below games.
        if (text == kTerminator || number == g + 1 || (number > g && number < games))
            throw CatalogueError(NumberLineRefusal(text, as));
    };
    refuse(block.name, kAsGameName);
    refuse(block.directory, kAsWorkingDirectory);
    for (const auto& modification : block.modifications) {
        refuse(modification.name, kAsModificationName);
        refuse(modification.command, kAsCommandLine);
    }
    const bool replacing = !adding && g < games;
    // A replaced game's number line is the one in front of its name; any other block goes where
    // the terminator is.
    const std::size_t own = replacing ? walk.nameLines[std::size_t(g)] - 1 : walk.terminator;
    const std::size_t first = Find(lines, kFirstBlockLine, Number(g));
    // SaveGame and ReadGameBlock find a block by its first matching line, so for a replaced game
    // that has to be the very line the walk found.
    if (first < own || (replacing && first != own))
        throw CatalogueError("\"" + Excerpt(LineAt(lines, std::min(first, own))) + "\" on line " +
                             Number(int(std::min(first, own)) + 1) + " would be read as the start of game " +
                             Number(g) +
                             ": the game list reads a line holding only a number as a game's start.");
}

Selection ReadSelection(const std::vector<std::string>& lines, const std::string& path) {
    return {ParseNumber(lines, 0, path), ParseNumber(lines, 1, path)};
}

// The lines are moved over to the saved ones.
std::vector<std::string> SaveGame(std::vector<std::string> lines, Selection selection, bool adding,
                                  const GameBlock& block, const std::string& quakeSpy) {
    if (selection.game < 0)
        return SaveSelection(std::move(lines), selection, quakeSpy);
    const std::string numberLine = Number(selection.game);
    std::size_t position = Find(lines, kFirstBlockLine, adding ? kTerminator : numberLine);
    const bool replacing = !adding && position < lines.size();
    if (!adding && !replacing)
        position = Find(lines, kFirstBlockLine, kTerminator);

    std::vector<std::string> out{numberLine, Number(selection.modification)};
    out.reserve(lines.size() + 3 + 2 * block.modifications.size());
    for (std::size_t i = kFirstBlockLine; i < position; ++i)
        out.push_back(std::move(lines[i]));
    out.insert(out.end(), {numberLine, block.name, block.directory});
    for (const auto& modification : block.modifications)
        out.insert(out.end(), {modification.name, modification.command});
    const std::size_t tail = replacing ? FindBoundary(lines, position, Number(selection.game + 1)) : position;
    MoveTail(lines, tail, quakeSpy, out);
    return out;
}

std::vector<std::string> DeleteGame(const std::vector<std::string>& lines, int g) {
    std::vector<std::string> out{Number(g - 1), "0"};
    std::size_t i = kFirstBlockLine;
    for (; i < lines.size() && lines[i] != Number(g); ++i)
        out.push_back(lines[i]);
    i = FindBoundary(lines, i, Number(g + 1));
    // With 99 games the number after the last one reads "99": that line is the terminator, not renumbered.
    for (int e = g + 1; i < lines.size(); ++i) {
        if (e < kMostGames && lines[i] == Number(e))
            out.push_back(Number(e++ - 1));
        else
            out.push_back(lines[i]);
    }
    return out;
}

} // namespace store
