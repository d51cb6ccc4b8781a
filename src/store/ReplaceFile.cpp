/*
 * Replaces a file's contents by filling a sibling named with the suffix .tmp and renaming it over
 * the target, and reads a file back whole. A failed write or rename removes the temporary before
 * its IoError is thrown. Reasons for failed stream steps come from errno, which is therefore
 * cleared before each open; the rename brings its own error code.
 */
#include "store/ReplaceFile.h"

#include "platform/FileTests.h"
#include "store/IoError.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace store {
namespace {

std::string Reason() {
    return errno != 0 ? std::strerror(errno) : "unknown error";
}

void Discard(const std::string& temporary) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
}

} // namespace

bool WriteAll(std::ostream& out, const std::string& bytes) {
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out);
}

void ReplaceFile(const std::string& path, const std::string& bytes, const StreamWriter& writer) {
    const std::string temporary = path + ".tmp";
    errno = 0;
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out)
        throw IoError("Creating", temporary, Reason());
    const bool written = writer(out, bytes);
    // Closing flushes what the stream still buffers, so a full disk may show only here.
    out.close();
    if (!written || out.fail()) {
        // Taken before Discard, whose own system calls may overwrite errno.
        const std::string reason = Reason();
        Discard(temporary);
        throw IoError("Writing", path, reason);
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        Discard(temporary);
        throw IoError("Replacing", path, error.message());
    }
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    if (!platform::FileExists(path))
        return false;
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw IoError("Opening", path, Reason());
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad())
        throw IoError("Reading", path, Reason());
    return true;
}

} // namespace store
