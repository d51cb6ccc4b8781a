// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Shell.h"

namespace platform {

bool HasPosixShell() {
    return false;
}

} // namespace platform
