// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ReplacementFile.h"

#include <cstdio>
#include <random>

namespace platform {

std::string TemporaryNameFor(const std::string& target) {
    static thread_local std::mt19937_64 numbers{std::random_device{}()};
    char random[17];
    std::snprintf(random, sizeof random, "%016llx", static_cast<unsigned long long>(numbers()));
    return target + "." + random + ".tmp";
}

} // namespace platform
