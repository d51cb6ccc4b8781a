// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Environment.h"

#include <cstdlib>

namespace platform {

// Sets a variable of this process, replacing the value it already has.
void SetEnvironmentValue(const std::string& name, const std::string& value) {
    setenv(name.c_str(), value.c_str(), 1);
}

} // namespace platform
