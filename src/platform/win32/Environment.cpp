// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Environment.h"

#include <windows.h>

namespace platform {

// Changes this process's own environment; an empty value is still passed as a string, not as the
// null that deletes.
void SetEnvironmentValue(const std::string& name, const std::string& value) {
    SetEnvironmentVariableA(name.c_str(), value.c_str());
}

} // namespace platform
