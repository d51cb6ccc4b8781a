#include "platform/RegularFile.h"

#include "platform/posix/FileErrors.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

FileContent ReadOpenFile(int file) {
    struct stat status {};
    if (fstat(file, &status) != 0)
        return {{}, SystemError("Reading")};
    if (S_ISDIR(status.st_mode))
        return {};
    if (!S_ISREG(status.st_mode))
        return {{}, NotARegularFile("Reading", status.st_mode)};
    std::string bytes;
    bytes.reserve(std::size_t(status.st_size));
    char chunk[1 << 16];
    for (;;) {
        const ssize_t got = read(file, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {{}, SystemError("Reading")};
        if (got == 0)
            return {std::move(bytes), {}};
        bytes.append(chunk, std::size_t(got));
    }
}

} // namespace

FileContent ReadRegularFile(const std::string& path) {
    // Opening without blocking: a FIFO with no writer would otherwise hold the program here for good.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0)
        return errno == ENOENT || errno == ENOTDIR ? FileContent{} : FileContent{{}, SystemError("Opening")};
    FileContent content = ReadOpenFile(file);
    close(file);
    return content;
}

} // namespace platform
