#include "platform/RegularFile.h"

#include "platform/win32/FileErrors.h"

namespace platform {
namespace {

FileContent ReadOpenFile(HANDLE file) {
    // Consoles, pipes and printers are no data files: reading one could wait or never end.
    if (GetFileType(file) != FILE_TYPE_DISK)
        return {{}, FileError{"Reading", "it is a device or a pipe, not a regular file"}};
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

} // namespace

FileContent ReadRegularFile(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return {};
        return {{}, SystemError("Opening", error)};
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return {};
    const HANDLE file =
        CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {{}, SystemError("Opening")};
    FileContent content = ReadOpenFile(file);
    CloseHandle(file);
    return content;
}

} // namespace platform
