// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PathBytes.h"

namespace platform {

// The native form of a path here is bytes, so neither direction converts an encoding.
std::filesystem::path PathOf(const std::string& bytes) {
    return bytes;
}

std::string BytesOf(const std::filesystem::path& path) {
    return path.native();
}

} // namespace platform
