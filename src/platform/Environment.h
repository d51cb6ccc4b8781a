// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace platform {

// Sets a variable of this process's environment, which programs started later inherit. A variable that
// cannot be set is passed over.
void SetEnvironmentValue(const std::string& name, const std::string& value);

} // namespace platform
