// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/shared/FolderKey.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace tk {

// Folds the folder's bytes one by one into a 64-bit number, whose overflow wraps as intended, and
// spells it without leading zeros.
std::string FolderKey(const std::string& folder) {
    std::uint64_t hash = 14695981039346656037ull;
    // Unsigned bytes keep the result the same where char is signed.
    for (const unsigned char byte : folder)
        hash = (hash ^ byte) * 1099511628211ull;
    std::array<char, 16> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), hash, 16).ptr;
    return std::string(digits.data(), end);
}

} // namespace tk
