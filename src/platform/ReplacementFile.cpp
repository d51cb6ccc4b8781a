// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ReplacementFile.h"

#include <cstdio>
#include <random>

namespace platform {

std::string TemporaryNameFor(const std::string& target) {
    static thread_local std::mt19937_64 numbers{std::random_device{}()};
    char random[17];
    std::snprintf(random, sizeof random, "%016llx", static_cast<unsigned long long>(numbers()));
    return target + "." + random + ".tmp";
}

std::optional<FailedStep> ReplacementFile::Open(const std::string& path, bool program) {
    if (auto refusal = Find(path))
        return refusal;
    return Create(program);
}

std::optional<FailedStep> ReplacementRefusal(const std::string& path) {
    ReplacementFolders folders;
    ReplacementFile file(folders);
    if (auto refusal = file.Find(path))
        return refusal;
    return file.FolderRefusal();
}

bool IsTemporaryNameFor(const std::string& fileName, const std::string& targetName) {
    constexpr std::size_t kDigits = 16;
    const std::string suffix = ".tmp";
    if (fileName.size() != targetName.size() + 1 + kDigits + suffix.size() ||
        !fileName.starts_with(targetName) || fileName[targetName.size()] != '.' ||
        !fileName.ends_with(suffix))
        return false;
    const std::string digits = fileName.substr(targetName.size() + 1, kDigits);
    return digits.find_first_not_of("0123456789abcdef") == std::string::npos;
}

} // namespace platform
