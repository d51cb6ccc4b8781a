// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeedFile.h"

#include "store/RewriteFile.h"

#include <stdexcept>

void SeedFile(const std::filesystem::path& shipped, const std::filesystem::path& home,
              const std::string& name, const SeedBytes& seed) {
    const std::filesystem::path target = home / name;
    std::error_code ignored;
    if (std::filesystem::exists(std::filesystem::symlink_status(target, ignored)))
        return;
    const std::filesystem::path from = shipped / name;
    std::string bytes;
    if (!store::ReadWholeFile(from.string(), bytes))
        throw std::runtime_error("cannot read " + from.string() + ": it is missing");
    // Placed only while the name is free, so that a file that appeared since the test above stays as well.
    store::PlaceNewFile(target.string(), seed(from, bytes));
}
