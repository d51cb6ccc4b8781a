// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RegularFile.h"

#include "platform/posix/ReadInto.h"
#include "platform/posix/RegularFileAt.h"
#include "platform/posix/SystemReasons.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

// The regular file of the name in folder, open for reading, with its status; -1 when there is none
// (nothing standing there, or a folder) or when error says why it cannot be read.
int OpenRegularFile(int folder, const std::string& name, int flags, struct stat& status,
                    std::optional<FailedStep>& error) {
    // Opening without blocking: a FIFO with no writer would otherwise hold the program here for good.
    const int file = openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | flags);
    if (file < 0) {
        if (errno != ENOENT && errno != ENOTDIR)
            error = SystemError("Opening");
        return -1;
    }
    if (fstat(file, &status) != 0)
        error = SystemError("Reading");
    else if (!S_ISDIR(status.st_mode) && !S_ISREG(status.st_mode))
        error = NotARegularFile("Reading", status.st_mode);
    else if (S_ISREG(status.st_mode))
        return file;
    close(file);
    return -1;
}

FileContent ReadOpenFile(int file, const struct stat& status) {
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
    return ReadRegularFileAt(AT_FDCWD, path, 0);
}

FileContent ReadRegularFileAt(int folder, const std::string& name, int flags) {
    struct stat status {};
    FileContent content;
    const int file = OpenRegularFile(folder, name, flags, status, content.error);
    if (file < 0)
        return content;
    content = ReadOpenFile(file, status);
    close(file);
    return content;
}

FilePart ReadRegularFilePart(const std::string& path, std::uint64_t offset, std::size_t size) {
    struct stat status {};
    FilePart part;
    const int file = OpenRegularFile(AT_FDCWD, path, 0, status, part.error);
    if (file < 0)
        return part;
    part.fileSize = std::uint64_t(status.st_size);
    std::string bytes(offset < part.fileSize ? size : 0, '\0');
    if (ReadInto(file, bytes, off_t(offset), bytes.size()))
        part.bytes = std::move(bytes);
    else
        part.error = SystemError("Reading");
    close(file);
    return part;
}

} // namespace platform
