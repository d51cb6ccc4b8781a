// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

namespace store {

// A stored text as a message may quote it: at most 60 characters (or most), then "...", with a byte-order
// mark shown as <BOM> and every other control character escaped (\r, \n, \t, \xNN), so that a damaged line of
// any length gives a message that fits on the screen and shows what is really there.
std::string Excerpt(const std::string& text, std::size_t most = 60);

} // namespace store
