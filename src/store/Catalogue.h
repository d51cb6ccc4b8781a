// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// The game catalogue as lines: the selected game and modification, one block per game (number, name,
// directory, then name and command of each modification), the terminator "99" and the QuakeSpy path.
// Readers compare lines with numbers and "99" only where the format needs a boundary, and take the end
// of the lines as the terminator.
namespace store {

// The most games the game list can show: a 100th game's number line would read "99", as the terminator.
inline constexpr int kMostGames = 99;
// Why a catalogue with more games than that cannot be read whole.
inline constexpr const char* kMoreGamesThanListed = "it holds more games than Tarvo can list: 99";

struct GameList {
    std::vector<std::string> names;      // at most kMostGames
    std::optional<std::string> quakeSpy; // nothing when there is no terminator line
};
GameList ReadGameList(const std::vector<std::string>& lines);
// Whether the catalogue holds games behind the 99th, which the game list cannot show and a save would
// write over.
bool HoldsMoreGames(const std::vector<std::string>& lines);

struct Modification {
    std::string name;
    std::string command;
};

struct GameBlock {
    std::string name;
    std::string directory;
    std::vector<Modification> modifications;
};
// The block of game g; empty when its number line is missing.
GameBlock ReadGameBlock(const std::vector<std::string>& lines, int g);
// ReadGameBlock of every game from 0 to count - 1, found in one pass over the lines.
std::vector<GameBlock> ReadGameBlocks(const std::vector<std::string>& lines, int count);

// Line 1 and line 2 as numbers. Throws CatalogueError naming the file, the line and its text.
struct Selection {
    int game;
    int modification;
};
Selection ReadSelection(const std::vector<std::string>& lines, const std::string& path);

class CatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Whether a text on a line of its own reads as a game's number line or as the terminator: a whole number
// from 0 to 99 written without leading zeros, blanks or sign. A name, directory or command that does is
// taken for a boundary, and the catalogue is misread.
bool ReadsAsNumberLine(const std::string& text);

// The message refusing such a text as one of the texts of a block below: it names the text and the reader
// it would mislead.
inline constexpr const char* kAsGameName = "a game name";
inline constexpr const char* kAsWorkingDirectory = "a working directory";
inline constexpr const char* kAsModificationName = "a modification name";
inline constexpr const char* kAsCommandLine = "a command line";
std::string NumberLineRefusal(const std::string& text, const std::string& as);

// Refuses a save of block as game g that the readers would not read back as it was written, before
// anything is written: throws CatalogueError with that message for the first text of the block that reads
// as "99", as g + 1 or as the number of a later game, and one naming the line in front of g's block that
// they would take for its number line. A text that no reader takes for a boundary is kept, also where it
// reads as a number.
void RefuseMisreadBlock(const std::vector<std::string>& lines, Selection selection, bool adding,
                        const GameBlock& block);

// The catalogue with the selection in lines 1 and 2, the block of game g replaced by block (or, while a
// game is added, inserted in front of the terminator) and quakeSpy as the line after the terminator.
// With no game selected every block is kept as it was, also while a game is added.
std::vector<std::string> SaveGame(std::vector<std::string> lines, Selection selection, bool adding,
                                  const GameBlock& block, const std::string& quakeSpy);

// The catalogue without game g, the games behind it renumbered, game g - 1 and its first modification
// selected.
std::vector<std::string> DeleteGame(const std::vector<std::string>& lines, int g);

} // namespace store
