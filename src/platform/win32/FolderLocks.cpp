// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FolderLocks.h"

namespace platform {

// Takes no lock on Windows: both arguments are ignored and nothing can fail.
FolderLocks::FolderLocks(const std::vector<std::string>&, const std::string&) {}

FolderLocks::~FolderLocks() = default;

} // namespace platform
