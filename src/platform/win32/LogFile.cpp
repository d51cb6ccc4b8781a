// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LogFile.h"

#include "platform/Paths.h"
#include "platform/ReplacementFile.h"
#include "platform/win32/FileErrors.h"

#include <windows.h>

namespace platform {
namespace {

HANDLE AsHandle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

bool WriteAll(HANDLE file, const std::string& bytes) {
    DWORD written = 0;
    return bytes.empty() ||
           (WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr) && written == bytes.size());
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

} // namespace

std::string LogPath(const std::string& programDirectory, const std::string& name) {
    return WithTrailingSeparator(programDirectory) + name;
}

LogFile::~LogFile() {
    if (IsOpen())
        CloseHandle(AsHandle(handle_));
}

// The handle is inheritable, so that the started program gets it as its output. Others may read, write and
// rename the file while it is open, so that the next start can put its own log in its place.
std::optional<FileError> LogFile::Create(const std::string& path, const std::vector<std::string>& lines) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    const std::string temporary = TemporaryNameFor(path);
    const HANDLE file =
        CreateFileA(temporary.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    &inherited, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return SystemError("Creating");
    const std::string header = Joined(lines);
    std::optional<FileError> problem;
    if (!WriteAll(file, header))
        problem = SystemError("Writing");
    else if (!MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING))
        problem = SystemError("Creating");
    if (problem) {
        CloseHandle(file);
        DeleteFileA(temporary.c_str());
        return problem;
    }
    path_ = path;
    handle_ = reinterpret_cast<std::intptr_t>(file);
    headerSize_ = header.size();
    return std::nullopt;
}

void LogFile::Append(const std::vector<std::string>& lines) {
    if (IsOpen())
        WriteAll(AsHandle(handle_), Joined(lines));
}

} // namespace platform
