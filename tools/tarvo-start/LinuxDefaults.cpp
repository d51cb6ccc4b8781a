// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinuxDefaults.h"

#include "store/Catalogue.h"
#include "store/CfgRecord.h"
#include "store/TextFile.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

// The source ports of each of the first three games, the most faithful first.
struct Ports {
    int game;
    std::vector<const char*> names;
};
const Ports kPorts[] = {
    {0, {"quakespasm", "ironwail", "vkquake", "darkplaces"}},
    {1, {"ezquake", "fteqw"}},
    {2, {"uhexen2", "glhexen2"}},
};

// The first word of a command: the program it starts.
std::string ProgramOf(const std::string& command) {
    // Without a space find gives npos and substr takes the whole command.
    return command.substr(0, command.find(' '));
}

} // namespace

std::string DataForLinux(const std::string& bytes, const std::string& path) {
    // Keeps each copy below within bytes. Empty input passes and gives empty output.
    if (bytes.size() % store::TCfgRecord::kSize != 0)
        throw std::runtime_error(path + " is damaged: its size is no whole number of records");
    std::string out;
    for (std::size_t at = 0; at < bytes.size(); at += store::TCfgRecord::kSize) {
        store::TCfgRecord::Bytes raw;
        std::copy_n(bytes.begin() + std::ptrdiff_t(at), raw.size(), raw.begin());
        store::TCfgRecord record(raw);
        record.SetText(store::CfgField::Mem, "");
        out.append(record.RawBytes().begin(), record.RawBytes().end());
    }
    return out;
}

std::string CatalogueForLinux(const std::string& bytes,
                              const std::function<bool(const std::string&)>& isOnPath) {
    std::vector<std::string> lines = store::SplitLines(bytes);
    // Set aside because each SaveGame below is passed its own {game, 0}; put back after the loop.
    // A shorter file yields fewer lines.
    const std::vector<std::string> selection(lines.begin(),
                                             lines.begin() + std::min<std::ptrdiff_t>(2, lines.size()));
    const std::string quakeSpy = store::ReadGameList(lines).quakeSpy.value_or("");
    bool changed = false;
    for (const Ports& ports : kPorts) {
        // The search stops at the first hit, so the order in kPorts decides: with ironwail and
        // vkquake both found, ironwail is taken.
        const auto port = std::find_if(ports.names.begin(), ports.names.end(), isOnPath);
        store::GameBlock block = store::ReadGameBlock(lines, ports.game);
        // The first modification's program stands for the shipped engine; modifications that start
        // another program keep their commands.
        const std::string shipped =
            block.modifications.empty() ? "" : ProgramOf(block.modifications[0].command);
        if (port == ports.names.end() || shipped.empty())
            continue;
        // Only the first word is exchanged: with "old.exe" shipped and quakespasm found, "old.exe
        // -x 1" becomes "quakespasm -x 1", as substr(7) keeps the space and the options.
        for (store::Modification& modification : block.modifications)
            if (ProgramOf(modification.command) == shipped)
                modification.command = *port + modification.command.substr(shipped.size());
        // The result replaces lines, so the next game is read from and saved into a catalogue that
        // holds the earlier changes.
        lines = store::SaveGame(lines, {ports.game, 0}, false, block, quakeSpy);
        changed = true;
    }
    // The original bytes are returned rather than lines joined again, so splitting and joining
    // cannot alter them.
    if (!changed)
        return bytes;
    std::copy(selection.begin(), selection.end(), lines.begin());
    return store::JoinLines(lines);
}
