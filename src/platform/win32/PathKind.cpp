// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PathKind.h"

#include "platform/PathBytes.h"

#include <filesystem>

namespace platform {

PathKind KindAt(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(PathOf(path), error);
    if (error || !std::filesystem::exists(status))
        return PathKind::None;
    return std::filesystem::is_directory(status) ? PathKind::Folder : PathKind::Other;
}

} // namespace platform
