// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace output {

// The game at this position of the game list is the QuakeWorld client, with scripts of its own.
inline constexpr int kQuakeWorldPosition = 1;

} // namespace output
