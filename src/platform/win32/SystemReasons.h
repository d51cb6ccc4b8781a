// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FailedStep.h"

#include <windows.h>

namespace platform {

// The failed step with the system's own text for the error code (GetLastError unless given).
FailedStep SystemError(const char* operation, DWORD error = GetLastError());

} // namespace platform
