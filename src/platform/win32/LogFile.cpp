// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LogFile.h"

#include "platform/LogFileSystem.h"
#include "platform/PathBytes.h"
#include "platform/win32/SystemReasons.h"

#include <filesystem>
#include <windows.h>

namespace platform {

namespace logfile {

const char* const kLineEnd = "\r\n";

// The folder's path, with its final separator.
struct Folder {
    std::string path;
};

// The folder is the program folder, which the user keeps as the user will.
std::shared_ptr<Folder> OpenFolder(const std::string& path, FailedStep& problem) {
    std::error_code error;
    std::filesystem::create_directories(PathOf(path).parent_path(), error);
    if (!error)
        return std::make_shared<Folder>(Folder{path});
    problem = FailedStep{"Creating", error.message()};
    return nullptr;
}

std::optional<FailedStep> FolderRefusal(const std::string&) {
    return std::nullopt;
}

// The handle is inheritable, so that the started program gets it as its output. Others may read, write and
// rename the file while it is open, so that the next start can put its own log in its place.
std::intptr_t CreateNew(const Folder& folder, const std::string& name, FailedStep& problem) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    const HANDLE file = CreateFileA((folder.path + name).c_str(), GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherited,
                                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        problem = SystemError("Creating");
    return file == INVALID_HANDLE_VALUE ? kNone : reinterpret_cast<std::intptr_t>(file);
}

bool WriteAll(std::intptr_t file, const std::string& bytes) {
    DWORD written = 0;
    return bytes.empty() ||
           (WriteFile(reinterpret_cast<HANDLE>(file), bytes.data(), DWORD(bytes.size()), &written, nullptr) &&
            written == bytes.size());
}

bool Rename(const Folder& folder, const std::string& from, const std::string& to) {
    return MoveFileExA((folder.path + from).c_str(), (folder.path + to).c_str(), MOVEFILE_REPLACE_EXISTING) !=
           0;
}

void Close(std::intptr_t file) {
    CloseHandle(reinterpret_cast<HANDLE>(file));
}

void Remove(const Folder& folder, const std::string& name) {
    DeleteFileA((folder.path + name).c_str());
}

FailedStep LastError(const char* operation) {
    return SystemError(operation);
}

} // namespace logfile
} // namespace platform
