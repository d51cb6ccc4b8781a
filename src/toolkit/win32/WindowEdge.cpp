// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/win32/Native.h"

namespace tk {
namespace {
// The first exception kept; a later one while it waits is a consequence of it.
std::exception_ptr pending;
} // namespace

void KeepAtEdge(std::exception_ptr error) {
    if (!pending)
        pending = std::move(error);
}

void ThrowPending() {
    if (pending)
        std::rethrow_exception(std::exchange(pending, nullptr));
}

} // namespace tk
