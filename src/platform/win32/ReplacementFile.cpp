// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ReplacementFile.h"

#include "platform/RegularFile.h"
#include "platform/win32/LaterKernelFunction.h"
#include "platform/win32/StaleTemporaries.h"
#include "platform/win32/SystemReasons.h"

#include <algorithm>
#include <vector>

namespace platform {

// Windows looks every path up whole: there is no folder to hold, only what was found in each.
struct ReplacementFolders::Held {
    StaleTemporaries stale;
};

struct ReplacementFile::Found {
    DWORD attributes = 0; // of the old file; none where there is no file
};

namespace {

constexpr int kMostNameTries = 100;
constexpr std::size_t kLargestWrite = 1u << 30;

HANDLE AsHandle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

// The file a write through path reaches: for a symbolic link, its final target. Windows XP has neither
// symbolic links to files nor the call that finds a final path: there the path reaches the file itself.
std::string FollowLinks(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
        return path;
    const auto finalPath =
        LaterKernelFunction<decltype(&GetFinalPathNameByHandleA)>("GetFinalPathNameByHandleA");
    if (!finalPath)
        return path;
    const HANDLE file = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return path;
    std::vector<char> target(MAX_PATH);
    DWORD length = finalPath(file, target.data(), DWORD(target.size()), FILE_NAME_NORMALIZED);
    if (length >= target.size()) {
        target.resize(length + 1);
        length = finalPath(file, target.data(), DWORD(target.size()), FILE_NAME_NORMALIZED);
    }
    CloseHandle(file);
    return length > 0 && length < target.size() ? std::string(target.data(), length) : path;
}

// The attributes decide, as a write in place would: the read-only attribute holds for administrators too.
std::optional<FailedStep> Refusal(DWORD attributes) {
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return FailedStep{"Writing", "it is a folder, not a regular file"};
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0)
        return FailedStep{"Writing", "the file is read-only"};
    return std::nullopt;
}

// The attributes of the old file that the new one takes over; a new file gets none of its own.
DWORD AttributesToKeep(DWORD old) {
    const DWORD kept = old & (FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                              FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
    return kept != 0 ? kept : FILE_ATTRIBUTE_NORMAL;
}

// The file a replacement of path replaces, and its attributes (none where there is no file).
std::optional<FailedStep> Inspect(const std::string& path, std::string& target, DWORD& attributes) {
    target = FollowLinks(path);
    attributes = GetFileAttributesA(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
            return SystemError("Writing", error);
        attributes = 0;
    }
    return Refusal(attributes);
}

std::string FolderOf(const std::string& path) {
    const std::size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? "." : path.substr(0, cut + 1);
}

} // namespace

ReplacementFolders::ReplacementFolders() : held_(std::make_unique<Held>()) {}

ReplacementFolders::~ReplacementFolders() = default;

ReplacementFile::ReplacementFile(ReplacementFolders& folders) : folders_(folders) {}

ReplacementFile::~ReplacementFile() {
    if (handle_ != -1)
        CloseHandle(AsHandle(handle_));
    if (!temporary_.empty())
        DeleteFileA(temporary_.c_str());
}

std::optional<FailedStep> ReplacementFile::Find(const std::string& path) {
    found_ = std::make_unique<Found>();
    return Inspect(path, target_, found_->attributes);
}

std::optional<FailedStep> ReplacementFile::FolderRefusal() const {
    const DWORD folder = GetFileAttributesA(FolderOf(target_).c_str());
    if (folder == INVALID_FILE_ATTRIBUTES)
        return SystemError("Writing");
    if ((folder & FILE_ATTRIBUTE_DIRECTORY) == 0)
        return SystemError("Writing", ERROR_DIRECTORY);
    return std::nullopt;
}

FileContent ReplacementFile::Read() const {
    return found_ && !target_.empty() ? ReadRegularFile(target_) : FileContent{};
}

bool ReplacementFile::Holds(const std::string& bytes) const {
    const FilePart old = ReadRegularFilePart(target_, 0, bytes.size());
    return old.fileSize == bytes.size() && old.bytes == bytes;
}

// Windows has no mode that makes a file a program. Where a new file of the file's own is made, the stale
// ones that killed writers left go first.
std::optional<FailedStep> ReplacementFile::Create(bool) {
    const std::size_t cut = target_.find_last_of("\\/");
    const std::size_t name = cut == std::string::npos ? 0 : cut + 1;
    folders_.held_->stale.RemoveFor(target_.substr(0, name), target_.substr(name));
    return CreateTemporary(AttributesToKeep(found_->attributes));
}

std::optional<FailedStep> ReplacementFile::CreateTemporary(std::uint32_t creation) {
    for (int attempt = 0; handle_ == -1; ++attempt) {
        if (attempt == kMostNameTries)
            return SystemError("Writing", ERROR_FILE_EXISTS);
        const std::string name = TemporaryNameFor(target_);
        const HANDLE file =
            CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, creation, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            return SystemError("Writing");
        if (file != INVALID_HANDLE_VALUE) {
            handle_ = reinterpret_cast<std::intptr_t>(file);
            temporary_ = name;
        }
    }
    return std::nullopt;
}

std::optional<FailedStep> ReplacementFile::Write(const char* data, std::size_t size) {
    while (size > 0) {
        DWORD written = 0;
        if (!WriteFile(AsHandle(handle_), data, DWORD(std::min(size, kLargestWrite)), &written, nullptr) ||
            written == 0)
            return SystemError("Writing");
        data += written;
        size -= written;
    }
    return std::nullopt;
}

std::optional<FailedStep> ReplacementFile::Close(bool flush) {
    const HANDLE file = AsHandle(handle_);
    if (flush && !FlushFileBuffers(file))
        return SystemError("Writing");
    handle_ = -1;
    if (!CloseHandle(file))
        return SystemError("Writing");
    return std::nullopt;
}

std::optional<FailedStep> ReplacementFile::Commit(bool flush) {
    if (auto error = Close(flush))
        return error;
    // A move over the old file replaces it in one step, and a failed one leaves it as it was. Windows cannot
    // flush a folder; with write-through the move itself waits for the disk.
    const BOOL replaced = MoveFileExA(temporary_.c_str(), target_.c_str(),
                                      MOVEFILE_REPLACE_EXISTING | (flush ? MOVEFILE_WRITE_THROUGH : 0));
    if (!replaced)
        return SystemError("Replacing");
    temporary_.clear();
    return std::nullopt;
}

std::optional<FailedStep> ReplacementFile::OpenBeside(const std::string& path) {
    target_ = path;
    return CreateTemporary(FILE_ATTRIBUTE_NORMAL);
}

// A move without MOVEFILE_REPLACE_EXISTING takes the name only while nothing has it.
std::optional<FailedStep> ReplacementFile::Place(bool& placed) {
    placed = false;
    if (auto error = Close(true))
        return error;
    if (!MoveFileExA(temporary_.c_str(), target_.c_str(), MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = GetLastError();
        return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS
                   ? std::nullopt
                   : std::optional(SystemError("Writing", error));
    }
    temporary_.clear();
    placed = true;
    return std::nullopt;
}

} // namespace platform
