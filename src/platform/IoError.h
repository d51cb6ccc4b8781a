// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A failed file operation: what was done, on which file, and why it failed.
class IoError : public std::runtime_error {
public:
    IoError(const std::string& operation, const std::string& path, const std::string& reason)
        : std::runtime_error(operation + " " + path + " failed: " + reason) {}
};

} // namespace platform
