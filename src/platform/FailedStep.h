// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace platform {

// A file operation that failed: the step, as an error text names it ("Reading", "Writing", ...), and the
// system's reason.
struct FailedStep {
    std::string operation;
    std::string reason;
};

} // namespace platform
