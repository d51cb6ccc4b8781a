// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CurrentDirectory.h"

#include <cerrno>
#include <unistd.h>
#include <vector>

namespace platform {

// Asks getcwd again with a doubled buffer while the path does not fit, so 300 characters take 512
// bytes; other errors give nothing.
std::optional<std::string> CurrentDirectory() {
    for (std::vector<char> buffer(256);; buffer.resize(buffer.size() * 2)) {
        if (getcwd(buffer.data(), buffer.size()) != nullptr)
            return std::string(buffer.data());
        if (errno != ERANGE)
            return std::nullopt;
    }
}

} // namespace platform
