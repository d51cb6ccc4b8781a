// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace platform {

// What stands at a path, a link followed: nothing (or nothing that can be looked at), a folder, or
// anything else.
enum class PathKind { None, Folder, Other };
PathKind KindAt(const std::string& path);

} // namespace platform
