// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/StaleTemporaries.h"

#include <cstdint>
#include <vector>
#include <windows.h>

namespace platform {
namespace {

std::uint64_t Ticks(const FILETIME& time) {
    return std::uint64_t(time.dwHighDateTime) << 32 | time.dwLowDateTime;
}

// A folder that cannot be listed holds none that we could find.
LeftTemporaryNames ListedTemporaries(const std::string& folder) {
    LeftTemporaryNames names;
    WIN32_FIND_DATAA entry{};
    const HANDLE listing = FindFirstFileA((folder + "*.tmp").c_str(), &entry);
    if (listing == INVALID_HANDLE_VALUE)
        return names;
    do
        names.Add(entry.cFileName);
    while (FindNextFileA(listing, &entry));
    FindClose(listing);
    return names;
}

bool IsOldFile(const std::string& path, std::uint64_t now) {
    constexpr std::uint64_t kTicksPerSecond = 10000000; // of a FILETIME
    WIN32_FILE_ATTRIBUTE_DATA data{};
    return GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data) &&
           (data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0 &&
           Ticks(data.ftLastWriteTime) + std::uint64_t(kStaleTemporaryAge.count()) * kTicksPerSecond < now;
}

// FAT keeps no owners: there no file is anyone else's. Where the volume cannot be asked, it is taken to
// keep them.
bool KeepsOwners(const std::string& path) {
    char root[MAX_PATH + 1] = {};
    DWORD flags = 0;
    return !GetVolumePathNameA(path.c_str(), root, sizeof root) ||
           !GetVolumeInformationA(root, nullptr, 0, nullptr, nullptr, &flags, nullptr, 0) ||
           (flags & FILE_PERSISTENT_ACLS) != 0;
}

// The part of this process's token; empty where it cannot be read.
std::vector<BYTE> TokenPart(TOKEN_INFORMATION_CLASS part) {
    std::vector<BYTE> bytes;
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return bytes;
    DWORD size = 0;
    GetTokenInformation(token, part, nullptr, 0, &size);
    bytes.resize(size);
    if (size == 0 || !GetTokenInformation(token, part, bytes.data(), size, &size))
        bytes.clear();
    CloseHandle(token);
    return bytes;
}

// The user's files are owned by the user, or by whom the token gives its new files: an administrator's
// go to the Administrators group.
bool IsThisUsers(PSID owner) {
    const std::vector<BYTE> user = TokenPart(TokenUser);
    const std::vector<BYTE> owners = TokenPart(TokenOwner);
    return (!user.empty() && EqualSid(owner, reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid)) ||
           (!owners.empty() && EqualSid(owner, reinterpret_cast<const TOKEN_OWNER*>(owners.data())->Owner));
}

// A file whose owner cannot be read is not taken for ours.
bool IsOurs(const std::string& path) {
    if (!KeepsOwners(path))
        return true;
    DWORD size = 0;
    GetFileSecurityA(path.c_str(), OWNER_SECURITY_INFORMATION, nullptr, 0, &size);
    std::vector<BYTE> descriptor(size);
    PSID owner = nullptr;
    BOOL defaulted = FALSE;
    return size > 0 &&
           GetFileSecurityA(path.c_str(), OWNER_SECURITY_INFORMATION, descriptor.data(), size, &size) &&
           GetSecurityDescriptorOwner(descriptor.data(), &owner, &defaulted) && owner != nullptr &&
           IsThisUsers(owner);
}

} // namespace

void StaleTemporaries::RemoveFor(const std::string& folder, const std::string& target) {
    auto [held, first] = folders_.try_emplace(folder);
    if (first)
        held->second = ListedTemporaries(folder);
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    for (const std::string& name : held->second.Take(target)) {
        const std::string path = folder + name;
        if (IsOldFile(path, Ticks(now)) && IsOurs(path))
            DeleteFileA(path.c_str());
    }
}

} // namespace platform
