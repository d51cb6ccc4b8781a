// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RegularFile.h"

#include "platform/win32/SystemReasons.h"

namespace platform {
namespace {

// The regular file at path, open for reading; INVALID_HANDLE_VALUE when there is none (nothing standing
// there, or a folder) or when error says why it cannot be read.
HANDLE OpenRegularFile(const std::string& path, std::optional<FailedStep>& error) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD failure = GetLastError();
        if (failure != ERROR_FILE_NOT_FOUND && failure != ERROR_PATH_NOT_FOUND)
            error = SystemError("Opening", failure);
        return INVALID_HANDLE_VALUE;
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return INVALID_HANDLE_VALUE;
    const HANDLE file =
        CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = SystemError("Opening");
        return INVALID_HANDLE_VALUE;
    }
    // Consoles, pipes and printers are no data files: reading one could wait or never end.
    if (GetFileType(file) != FILE_TYPE_DISK) {
        error = FailedStep{"Reading", "it is a device or a pipe, not a regular file"};
        CloseHandle(file);
        return INVALID_HANDLE_VALUE;
    }
    return file;
}

FileContent ReadOpenFile(HANDLE file) {
    std::string bytes;
    LARGE_INTEGER size;
    if (GetFileSizeEx(file, &size))
        bytes.reserve(std::size_t(size.QuadPart));
    char chunk[1 << 16];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file, chunk, sizeof chunk, &got, nullptr))
            return {{}, SystemError("Reading")};
        if (got == 0)
            return {std::move(bytes), {}};
        bytes.append(chunk, got);
    }
}

// Reads into bytes from offset on until it is full or the file ends; false on a failure.
bool ReadAt(HANDLE file, std::string& bytes, std::uint64_t offset) {
    LARGE_INTEGER position;
    position.QuadPart = LONGLONG(offset);
    if (!SetFilePointerEx(file, position, nullptr, FILE_BEGIN))
        return false;
    std::size_t got = 0;
    while (got < bytes.size()) {
        DWORD n = 0;
        if (!ReadFile(file, bytes.data() + got, DWORD(bytes.size() - got), &n, nullptr))
            return false;
        if (n == 0)
            break;
        got += n;
    }
    bytes.resize(got);
    return true;
}

} // namespace

FileContent ReadRegularFile(const std::string& path) {
    FileContent content;
    const HANDLE file = OpenRegularFile(path, content.error);
    if (file == INVALID_HANDLE_VALUE)
        return content;
    content = ReadOpenFile(file);
    CloseHandle(file);
    return content;
}

FilePart ReadRegularFilePart(const std::string& path, std::uint64_t offset, std::size_t size) {
    FilePart part;
    const HANDLE file = OpenRegularFile(path, part.error);
    if (file == INVALID_HANDLE_VALUE)
        return part;
    LARGE_INTEGER fileSize;
    if (!GetFileSizeEx(file, &fileSize)) {
        part.error = SystemError("Reading");
        CloseHandle(file);
        return part;
    }
    part.fileSize = std::uint64_t(fileSize.QuadPart);
    std::string bytes(offset < part.fileSize ? size : 0, '\0');
    if (ReadAt(file, bytes, offset))
        part.bytes = std::move(bytes);
    else
        part.error = SystemError("Reading");
    CloseHandle(file);
    return part;
}

} // namespace platform
