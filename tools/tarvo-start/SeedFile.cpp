// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeedFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

std::runtime_error Failure(const std::string& what, const std::filesystem::path& path, int error) {
    return std::runtime_error("cannot " + what + " " + path.string() + ": " + std::strerror(error));
}

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open())
        throw Failure("read", path, errno);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        throw Failure("read", path, EIO);
    return bytes;
}

bool WriteWhole(int fd, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno != EINTR)
            return false;
        done += written > 0 ? std::size_t(written) : 0;
    }
    return fsync(fd) == 0;
}

} // namespace

void SeedFile(const std::filesystem::path& shipped, const std::filesystem::path& target) {
    std::error_code ignored;
    if (std::filesystem::exists(std::filesystem::symlink_status(target, ignored)))
        return;
    const std::string bytes = ReadWhole(shipped);
    // Created exclusively, so a file that appeared since the test above is left alone as well.
    const int fd = open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == EEXIST)
            return;
        throw Failure("create", target, errno);
    }
    int error = WriteWhole(fd, bytes) ? 0 : errno;
    if (close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0)
        return;
    unlink(target.c_str());
    throw Failure("write", target, error);
}
