#include "store/Catalogue.h"

#include <charconv>

namespace store {
namespace {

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

int ParseNumber(const std::vector<std::string>& lines, std::size_t i, const std::string& path) {
    const std::string line = LineAt(lines, i);
    int value = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (line.empty() || error != std::errc() || end != line.data() + line.size())
        throw CatalogueError(path + " line " + Number(int(i) + 1) + " is not a whole number: \"" + line +
                             "\"");
    return value;
}

// Copies lines from i on; the line after each terminator becomes quakeSpy.
void CopyTail(const std::vector<std::string>& lines, std::size_t i, const std::string& quakeSpy,
              std::vector<std::string>& out) {
    for (bool afterTerminator = false; i < lines.size(); ++i) {
        out.push_back(afterTerminator ? quakeSpy : lines[i]);
        afterTerminator = lines[i] == kTerminator;
    }
}

} // namespace

GameList ReadGameList(const std::vector<std::string>& lines) {
    GameList list;
    for (std::size_t i = kFirstBlockLine + 1; i < lines.size();) {
        list.names.push_back(lines[i]);
        i = FindBoundary(lines, i + 1, Number(int(list.names.size())));
        if (i >= lines.size())
            break;
        if (lines[i] == kTerminator) {
            list.quakeSpy = LineAt(lines, i + 1);
            break;
        }
        ++i;
    }
    return list;
}

GameBlock ReadGameBlock(const std::vector<std::string>& lines, int g) {
    GameBlock block;
    std::size_t i = Find(lines, kFirstBlockLine, Number(g));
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

Selection ReadSelection(const std::vector<std::string>& lines, const std::string& path) {
    return {ParseNumber(lines, 0, path), ParseNumber(lines, 1, path)};
}

std::vector<std::string> SaveGame(const std::vector<std::string>& lines, Selection selection, bool adding,
                                  const GameBlock& block, const std::string& quakeSpy) {
    const std::string numberLine = Number(selection.game);
    std::size_t position = Find(lines, kFirstBlockLine, adding ? kTerminator : numberLine);
    const bool replacing = !adding && position < lines.size();
    if (!adding && !replacing)
        position = Find(lines, kFirstBlockLine, kTerminator);

    std::vector<std::string> out{numberLine, Number(selection.modification)};
    for (std::size_t i = kFirstBlockLine; i < position; ++i)
        out.push_back(lines[i]);
    out.insert(out.end(), {numberLine, block.name, block.directory});
    for (const auto& modification : block.modifications)
        out.insert(out.end(), {modification.name, modification.command});
    const std::size_t tail = replacing ? FindBoundary(lines, position, Number(selection.game + 1)) : position;
    CopyTail(lines, tail, quakeSpy, out);
    return out;
}

std::vector<std::string> DeleteGame(const std::vector<std::string>& lines, int g) {
    std::vector<std::string> out{Number(g - 1), "0"};
    std::size_t i = kFirstBlockLine;
    for (; i < lines.size() && lines[i] != Number(g); ++i)
        out.push_back(lines[i]);
    i = FindBoundary(lines, i, Number(g + 1));
    for (int e = g + 1; i < lines.size(); ++i) {
        if (lines[i] == Number(e))
            out.push_back(Number(e++ - 1));
        else
            out.push_back(lines[i]);
    }
    return out;
}

} // namespace store
