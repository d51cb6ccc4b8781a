// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace platform {

// Why what stands at path is no program this system can start, in the system's words ("Permission
// denied"); nothing when nothing stands there, or a program does.
std::optional<std::string> NotAProgramReason(const std::string& path);

// The system's reason for a start that failed with error.
std::string StartErrorText(int error);

} // namespace platform
