// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/EngineWarnings.h"

#include "output/ConsoleScript.h"
#include "output/WrapperScript.h"
#include "platform/Paths.h"
#include "platform/RegularFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace output {

namespace {

// Engines that take -heapsize as the whole heap, in KB, and their own heap without it.
struct EngineHeap {
    // Matched against a lower-cased file name, so it must be in lower case itself.
    const char* name;
    long defaultKilobytes;
};
constexpr std::array kEngineHeaps{EngineHeap{"quakespasm", 262144}, EngineHeap{"ezquake", 262144}};

// A wrapper script is short; the start of a larger program is enough to tell it is none.
constexpr std::size_t kScriptBytes = 64 * 1024;

std::string LowerLeaf(const std::string& path) {
    const std::size_t separator = path.find_last_of(platform::kSeparators);
    std::string leaf = separator == std::string::npos ? path : path.substr(separator + 1);
    // The parameter is an unsigned char because tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(leaf.begin(), leaf.end(), leaf.begin(), [](unsigned char c) { return std::tolower(c); });
    return leaf;
}

// Matches by the start of the file name, so a suffix does not matter: /opt/QuakeSpasm-test is
// reduced to quakespasm-test and finds the quakespasm row. The pointer leads into the constant
// table and stays valid; null means an engine whose default is not known here.
const EngineHeap* HeapOf(const std::string& program) {
    const std::string leaf = LowerLeaf(program);
    const auto engine = std::find_if(kEngineHeaps.begin(), kEngineHeaps.end(),
                                     [&](const EngineHeap& heap) { return leaf.starts_with(heap.name); });
    return engine == kEngineHeaps.end() ? nullptr : &*engine;
}

// The engine reads the number behind the first -heapsize.
std::optional<long> HeapKilobytes(const std::vector<std::string>& arguments) {
    const auto option = std::find(arguments.begin(), arguments.end(), "-heapsize");
    // A -heapsize that comes last has no number behind it and counts as not given.
    if (option == arguments.end() || option + 1 == arguments.end())
        return std::nullopt;
    const std::string& text = *(option + 1);
    long kilobytes = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), kilobytes);
    // The whole text has to be a number that fits a long: 65536 is taken, while 64k, an empty text
    // or an overflowing figure gives nothing, and then no heap warning.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return kilobytes;
}

void WarnOfHeap(const std::string& engine, const platform::PlannedStart& start,
                std::vector<std::string>& warnings) {
    const EngineHeap* heap = HeapOf(engine);
    const auto kilobytes = HeapKilobytes(start.arguments);
    // A heap equal to the default passes; 262143 for quakespasm is warned of, 262144 is not.
    if (heap == nullptr || !kilobytes || *kilobytes >= heap->defaultKilobytes)
        return;
    warnings.push_back("The heap size " + std::to_string(*kilobytes) + " (-heapsize, in KB) is below the " +
                       std::to_string(heap->defaultKilobytes) + " KB that " + heap->name +
                       " takes by default, so larger maps may fail to load (\"Hunk_Alloc: failed\"); an "
                       "empty Heapsize leaves the engine its own.");
}

void WarnOfWrapper(const OwnBaseDirectory& wrapper, const platform::PlannedStart& start, int position,
                   std::vector<std::string>& warnings) {
    // Begins with a comma because it continues either of the two sentences below.
    const std::string unread =
        ", so the data in " + start.directory + " and its " + ScriptName(position) + " are never read";
    // Without a program name from the script there is nothing to advise putting in the command, so
    // only the effect is told.
    if (wrapper.realProgram.empty())
        warnings.push_back(start.program + " is a script that passes a -basedir of its own" + unread + ".");
    else
        warnings.push_back(start.program + " is a script that starts " + wrapper.realProgram +
                           " with a -basedir of its own" + unread + "; name " + wrapper.realProgram +
                           " in the command to start it in the game's folder.");
}

} // namespace

std::vector<std::string> EngineWarnings(const platform::PlannedStart& start,
                                        const std::optional<std::string>& programText, int position) {
    std::vector<std::string> warnings;
    if (!start.found)
        return warnings;
    const auto wrapper = programText ? ScriptsOwnBaseDirectory(*programText) : std::nullopt;
    const bool named = wrapper && !wrapper->realProgram.empty();
    // The heap is judged by the engine the script starts when the script names it, since the
    // script's own file name need not match a row of the table. The arguments are still those
    // given to the script.
    WarnOfHeap(named ? wrapper->realProgram : start.program, start, warnings);
    if (wrapper)
        WarnOfWrapper(*wrapper, start, position, warnings);
    return warnings;
}

std::optional<std::string> ProgramTextOnPath(const platform::PlannedStart& start) {
    // A program reached by another way than PATH is not read, and EngineWarnings then leaves out
    // the wrapper check.
    if (!start.found || !start.onPath)
        return std::nullopt;
    return platform::ReadRegularFilePart(start.program, 0, kScriptBytes).bytes;
}

} // namespace output
