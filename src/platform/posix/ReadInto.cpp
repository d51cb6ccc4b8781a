// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/posix/ReadInto.h"

#include <cerrno>
#include <unistd.h>

namespace platform {

bool ReadInto(int file, std::string& bytes, off_t offset, std::size_t enough) {
    std::size_t got = 0;
    while (got < bytes.size() && got < enough) {
        // The file's own position stays unmoved. A short read goes on behind what it gave: after
        // 10 bytes from offset 100, the next starts at 110.
        const ssize_t n = pread(file, bytes.data() + got, bytes.size() - got, offset + off_t(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        got += std::size_t(n);
    }
    // An early end leaves no filler bytes.
    bytes.resize(got);
    return true;
}

} // namespace platform
