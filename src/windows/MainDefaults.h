// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

// The default values of the built-in configurations 0 to 3, a row each, for the controls below in this
// order: the two texture resolutions as numbers, the refresh-rate and clock items as list positions,
// the check boxes as 0 (clear) or 1 (ticked).
inline constexpr std::array kDefaultControls{
    "edtEnvRes", "edtPlayerRes", "chbBilinear", "chbMipmap",  "chbLight",   "chbPal",
    "chbZbuf",   "chbVert",      "chbGLfin",    "cmbRefresh", "chbRSync",   "chbVsync",
    "chbTmap",   "chbLens",      "chbFastmem",  "chbFastPCI", "cmbOverClk",
};

using DefaultRow = std::array<std::int32_t, kDefaultControls.size()>;

inline constexpr std::array<DefaultRow, 4> kDefaults{{
    {0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 0},
    {0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 1, 0},
    {0, 1, 1, 1, 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 1, 1, 0},
    {0, 1, 1, 1, 0, 0, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 0},
}};
