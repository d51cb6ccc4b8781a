// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlainFiles.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Wraps the system calls for reading a whole file, replacing one by way of a temporary neighbour,
// and splitting text into lines. MakeHold() joins the first two, writing just the files that need
// it. Failed calls that are checked end in Fail(), which must run before anything else changes
// errno.
[[noreturn]] void Fail(const std::string& what, const std::string& path) {
    std::cerr << "bench: cannot " << what << " " << path << ": " << std::strerror(errno) << std::endl;
    std::exit(1);
}

void Flush(int file, const std::string& path) {
    if (fsync(file) != 0)
        Fail("flush", path);
}

// Flushing a file does not cover its name in the folder, so the rename needs this flush of its
// own. For "a/b/c" the folder is "a/b/".
void FlushFolderOf(const std::string& path) {
    const std::string folder = path.substr(0, path.find_last_of('/') + 1);
    const int entry = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (entry < 0)
        Fail("open", folder);
    Flush(entry, folder);
    close(entry);
}

} // namespace

std::string ReadPlainly(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        Fail("open", path);
    struct stat status {};
    if (fstat(file, &status) != 0)
        Fail("inspect", path);
    std::string bytes(std::size_t(status.st_size), '\0');
    std::size_t got = 0;
    // A read may return fewer bytes than asked, so it goes on from got; the resize below trims the
    // string if the file ended early.
    for (ssize_t n; got < bytes.size() && (n = read(file, bytes.data() + got, bytes.size() - got)) > 0;)
        got += std::size_t(n);
    close(file);
    bytes.resize(got);
    return bytes;
}

void ReplacePlainly(const PlainFile& file) {
    const std::string temporary = file.path + ".new";
    // O_EXCL refuses a leftover ".new" file, which then ends the bench. The process's umask can
    // still narrow the mode.
    const int out = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, file.mode);
    if (out < 0)
        Fail("create", temporary);
    if (write(out, file.bytes.data(), file.bytes.size()) != ssize_t(file.bytes.size()))
        Fail("write", temporary);
    // Must precede the rename, or a crash could leave the final name on a file whose bytes never
    // reached the disk.
    if (file.durable)
        Flush(out, temporary);
    close(out);
    if (rename(temporary.c_str(), file.path.c_str()) != 0)
        Fail("rename", temporary);
    if (file.durable)
        FlushFolderOf(file.path);
}

void MakeHold(const std::vector<PlainFile>& files) {
    for (const PlainFile& file : files)
        if (file.renewed || ReadPlainly(file.path) != file.bytes)
            ReplacePlainly(file);
}

// One pass over the bytes.
std::vector<std::string> SplitLines(const std::string& bytes) {
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    if (std::string_view(bytes).starts_with("\xEF\xBB\xBF"))
        at += 3;
    std::vector<std::string> lines;
    const char* start = at;
    for (; at < end && *at != '\x1a'; ++at)
        if (*at == '\r' || *at == '\n') {
            lines.emplace_back(start, at);
            // Steps over the LF of a CR LF, so the pair ends one line: "a\r\nb" gives "a" and "b",
            // while "a\n\nb" has an empty line between them.
            if (*at == '\r' && at + 1 < end && at[1] == '\n')
                ++at;
            start = at + 1;
        }
    // Keeps a last line that has no line end; text that finishes with one gets no extra empty
    // line.
    if (at > start)
        lines.emplace_back(start, at);
    return lines;
}
