// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ReplacementFile.h"

#include <cstdio>
#include <random>

namespace platform {

// Makes and recognises names of one shape, the target, a dot, 16 lowercase hexadecimal digits and
// .tmp, so a change to either function needs the same change in the other.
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
    return TargetOfTemporaryName(fileName) == targetName;
}

std::optional<std::string> TargetOfTemporaryName(const std::string& fileName) {
    constexpr std::size_t kDigits = 16;
    const std::string suffix = ".tmp";
    if (fileName.size() < 1 + kDigits + suffix.size() || !fileName.ends_with(suffix))
        return std::nullopt;
    const std::size_t dot = fileName.size() - suffix.size() - kDigits - 1;
    const std::string digits = fileName.substr(dot + 1, kDigits);
    if (fileName[dot] != '.' || digits.find_first_not_of("0123456789abcdef") != std::string::npos)
        return std::nullopt;
    return fileName.substr(0, dot);
}

} // namespace platform
