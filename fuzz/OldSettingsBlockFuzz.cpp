// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as an autoexec.cfg: the old settings block goes with its lines and nothing else does; the
// bytes before and behind it stay as they were (a lone CR in front of it may gain its LF) and read as the
// same lines.
#include "Require.h"
#include "output/OldSettingsBlock.h"
#include "store/TextFile.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

const std::string kMarker = "echo \"Tarvo setting GL variables...\"";
const std::string kEnd = "echo \"Done!\"";

// The lines without the first marker line and the lines behind it up to and including the first end line.
Lines WithoutBlock(Lines lines, std::size_t at) {
    const auto marker = lines.begin() + std::ptrdiff_t(at);
    const auto end = std::find(marker, lines.end(), kEnd);
    lines.erase(marker, end == lines.end() ? end : end + 1);
    return lines;
}

// Whether the result is some bytes of the front of the input followed by some bytes of its end.
bool FrontAndBack(const std::string& bytes, const std::string& result) {
    std::size_t front = 0;
    while (front < result.size() && result[front] == bytes[front])
        ++front;
    return result.size() < bytes.size() && bytes.ends_with(std::string_view(result).substr(front));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const Lines lines = store::SplitLines(bytes);
    const auto marker = std::find(lines.begin(), lines.end(), kMarker);
    const auto result = output::WithoutOldSettingsBlock(bytes);
    Require(result.has_value() == (marker != lines.end()),
            "a text is changed exactly when it holds a marker");
    if (!result)
        return 0;
    Require(FrontAndBack(bytes, *result), "the bytes before and behind the block stay as they were");
    // A byte-order mark inside the text would become the first bytes of a line that starts the text.
    if (bytes.find("\xEF\xBB\xBF", 1) == std::string::npos)
        Require(store::SplitLines(*result) == WithoutBlock(lines, std::size_t(marker - lines.begin())),
                "exactly the block's lines go");
    return 0;
}
