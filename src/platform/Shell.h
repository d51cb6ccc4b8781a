// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// Whether games are also started from shell scripts here, beside their batch files: where a POSIX shell
// runs them.
bool HasPosixShell();

} // namespace platform
