// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/RegularFile.h"

#include <string>

namespace platform {

// ReadRegularFile for the name in folder (AT_FDCWD: a path), opened with flags besides the reading ones:
// O_NOFOLLOW reads no link that stands there.
FileContent ReadRegularFileAt(int folder, const std::string& name, int flags);

} // namespace platform
