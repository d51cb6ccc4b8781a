// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>

namespace platform {

// Reads the file into bytes from offset on until bytes is full, holds at least enough of them, or the file
// ends, and cuts bytes to what was read; false when a read failed.
bool ReadInto(int file, std::string& bytes, off_t offset, std::size_t enough);

} // namespace platform
