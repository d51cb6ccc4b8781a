// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace platform {

// The process's current directory, whatever its length; nothing when the system cannot tell it.
std::optional<std::string> CurrentDirectory();

} // namespace platform
