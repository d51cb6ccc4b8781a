// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/GlideVariables.h"

#include "output/CmdText.h"

#include <array>
#include <optional>

namespace output {

namespace {

// With no overclock item there is no clock figure; the chip's normal clock stands in for it.
constexpr const char* kNormalClock = "50";

// Takes the first two characters without checking that they are digits: an item such as "57 MHz"
// gives 57, while an empty or one-character item gives 50.
std::string ClockFigure(const std::string& item) {
    return item.size() >= 2 ? item.substr(0, 2) : kNormalClock;
}

std::optional<std::string> When(bool condition, const std::string& value) {
    return condition ? std::optional(value) : std::nullopt;
}

std::string OneOrZero(bool on) {
    return on ? "1" : "0";
}

struct GlideRow {
    const char* name;
    // Returning nothing leaves the variable out, which differs from setting it to 0. The lambdas
    // capture nothing, so they convert to this plain function pointer.
    std::optional<std::string> (*value)(const GlideSettings&);
};

// The rows' order is the order of the variables in the scripts. The count must match the rows: a
// larger one would leave a null function pointer for GlideVariables to call.
constexpr std::array<GlideRow, 11> kRows{{
    {"SST_SCREENREFRESH", [](const GlideSettings& s) { return std::optional(s.refresh); }},
    {"SST_SWAP_EN_WAIT_ON_VSYNC",
     [](const GlideSettings& s) { return std::optional(OneOrZero(s.refreshSync)); }},
    {"SST_VIDEO_24BPP", [](const GlideSettings& s) { return When(s.gamma, "1"); }},
    {"SST_GAMMA", [](const GlideSettings& s) { return When(s.gamma, s.gammaValue); }},
    {"FX_GLIDE_NO_SPLASH", [](const GlideSettings& s) { return When(!s.logo, "1"); }},
    {"FX_GLIDE_SWAPINTERVAL",
     [](const GlideSettings& s) { return std::optional(OneOrZero(s.bufferSwapSync)); }},
    {"SST_TEXMAP_DISABLE", [](const GlideSettings& s) { return When(!s.textureMapping, "1"); }},
    {"SST_BACKPORCH", [](const GlideSettings& s) { return When(s.lensFlare, "1"); }},
    {"SST_FASTMEM", [](const GlideSettings& s) { return When(s.fastMemory, "1"); }},
    {"SST_FASTPCIRD", [](const GlideSettings& s) { return When(s.fastPciRead, "1"); }},
    {"SST_GRXCLK", [](const GlideSettings& s) { return std::optional(ClockFigure(s.overclock)); }},
}};

} // namespace

std::vector<GlideVariable> GlideVariables(const GlideSettings& settings) {
    std::vector<GlideVariable> variables;
    for (const GlideRow& row : kRows)
        if (auto value = row.value(settings))
            variables.push_back({row.name, *value});
    return variables;
}

std::string BatchLine(const GlideVariable& variable) {
    // The value stands outside quotes, so its operators get carets: a value of 1&2 is written as
    // 1^&2.
    return "SET " + variable.name + "=" + ForCmd(variable.value);
}

} // namespace output
