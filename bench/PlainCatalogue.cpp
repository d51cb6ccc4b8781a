// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlainCatalogue.h"

#include "Compare.h"

#include <cstdlib>
#include <string_view>

namespace {

// Saves one game of a catalogue plainly and times it: the bytes are split, parsed into games,
// given the kept game, composed, joined and compared with what was read. The lines are moved from
// step to step rather than copied, so each intermediate form is used up by the next. CatalogueSave
// takes its game from the file once, at construction, and puts that same game back at every save.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The catalogue: the selection, the games, and the QuakeSpy line behind the terminator "99".
struct PlainCatalogue {
    std::string game;
    std::string modification;
    std::vector<PlainGame> games;
    std::string quakeSpy;
};

// The last line gets a CR LF too, so a file that ends without one, or uses lone LFs, comes out
// different and is rewritten.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes.append(line).append("\r\n");
    return bytes;
}

// A game's block runs from its number line to the next game's number line or the terminator. The lines
// are moved into the games, and out of them again.
PlainCatalogue ParseCatalogue(std::vector<std::string> lines) {
    // Moves the line out, so each index may be taken once and must be tested against "99" or next
    // before that. An index past the end gives an empty string.
    const auto take = [&](std::size_t i) { return i < lines.size() ? std::move(lines[i]) : std::string(); };
    PlainCatalogue catalogue{take(0), take(1), {}, {}};
    std::size_t i = 2;
    while (i < lines.size() && lines[i] != "99") {
        PlainGame game{take(i), take(i + 1), take(i + 2), {}};
        // The current game is not yet in games: the first block ends at a line "1", the second at
        // "2".
        const std::string next = std::to_string(catalogue.games.size() + 1);
        // Steps by name and command pairs, so only lines in a name's place can end the block; a
        // command that reads "99" does not.
        for (i += 3; i < lines.size() && lines[i] != next && lines[i] != "99"; i += 2)
            game.modifications.emplace_back(take(i), take(i + 1));
        catalogue.games.push_back(std::move(game));
    }
    // Here i is at the terminator or past the end; in the latter case the line is empty.
    catalogue.quakeSpy = take(i + 1);
    return catalogue;
}

std::vector<std::string> ComposeCatalogue(PlainCatalogue catalogue) {
    std::vector<std::string> lines;
    lines.push_back(std::move(catalogue.game));
    lines.push_back(std::move(catalogue.modification));
    for (PlainGame& game : catalogue.games) {
        lines.push_back(std::move(game.number));
        lines.push_back(std::move(game.name));
        lines.push_back(std::move(game.directory));
        for (auto& [name, command] : game.modifications) {
            lines.push_back(std::move(name));
            lines.push_back(std::move(command));
        }
    }
    lines.push_back("99");
    lines.push_back(std::move(catalogue.quakeSpy));
    return lines;
}

} // namespace

CatalogueSave::CatalogueSave(std::string path, std::size_t g) : path_(std::move(path)), g_(g) {
    const PlainCatalogue catalogue = ParseCatalogue(SplitLines(ReadPlainly(path_)));
    if (g >= catalogue.games.size())
        std::abort();
    shown_ = catalogue.games[g];
    games_ = catalogue.games.size();
}

double CatalogueSave::Seconds() const {
    // The qualified name is needed because the member Seconds() hides the free function.
    return ::Seconds([&] {
        const std::string old = ReadPlainly(path_);
        PlainCatalogue catalogue = ParseCatalogue(SplitLines(old));
        // Copied, since composing uses the catalogue up and the next save needs shown_ again.
        catalogue.games.at(g_) = shown_;
        const bool marked = std::string_view(old).starts_with(kByteOrderMark);
        const std::string bytes = (marked ? std::string(kByteOrderMark) : std::string()) +
                                  JoinLines(ComposeCatalogue(std::move(catalogue)));
        if (bytes != old)
            ReplacePlainly({path_, bytes, 0644, true});
    });
}
