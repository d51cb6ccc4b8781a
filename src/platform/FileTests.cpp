// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileTests.h"

#include "platform/FolderNames.h"
#include "platform/IoError.h"
#include "platform/PathBytes.h"
#include "platform/PathKind.h"
#include "platform/Paths.h"

#include <cctype>
#include <filesystem>
#include <optional>

namespace platform {

// Tells what stands at a path and finds entries whose names differ in case only. FileExists and
// DirectoryExists rest on KindAt, which follows links, whereas NameTaken looks at the link itself.
// MatchCase and MatchCaseFolder try the path as written and list its folder only when nothing is
// found there.
bool FileExists(const std::string& path) {
    return KindAt(path) == PathKind::Other;
}

bool DirectoryExists(const std::string& path) {
    return KindAt(path) == PathKind::Folder;
}

bool NameTaken(const std::string& path) {
    std::error_code error;
    // symlink_status does not follow a link, so one that points nowhere still counts as taken.
    return std::filesystem::exists(std::filesystem::symlink_status(PathOf(path), error));
}

bool SameDirectory(const std::string& one, const std::string& other) {
    std::error_code error;
    // Both must exist first: the same text given twice for a missing folder yields false.
    return DirectoryExists(one) && DirectoryExists(other) &&
           std::filesystem::equivalent(PathOf(one), PathOf(other), error) && !error;
}

bool RemoveFile(const std::string& path) {
    std::error_code error;
    // remove returns false without an error when nothing stood there, so a missing file gives
    // false too.
    return std::filesystem::remove(PathOf(path), error) && !error;
}

} // namespace platform

namespace platform {
namespace {
std::string Lower(std::string text) {
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The entry of path's folder whose name differs from path's last part in case only; nothing when there is
// none, or no folder.
std::optional<std::string> EntryOfOtherCase(const std::string& path) {
    const std::size_t cut = path.find_last_of(kSeparator);
    // The separator stays on the folder: with '/' as separator, "maps/E1.bsp" splits into "maps/"
    // and "e1.bsp", and an entry "e1.BSP" comes back as "maps/e1.BSP". A bare name lists "." but
    // returns without that prefix.
    const std::string folder = cut == std::string::npos ? "" : path.substr(0, cut + 1);
    const std::string leaf = Lower(cut == std::string::npos ? path : path.substr(cut + 1));
    for (const std::string& name :
         FolderNames(folder.empty() ? "." : folder).value_or(std::vector<std::string>()))
        if (Lower(name) == leaf)
            return folder + name;
    return std::nullopt;
}

} // namespace

std::string MatchCase(const std::string& path) {
    if (KindAt(path) != PathKind::None)
        return path;
    return EntryOfOtherCase(path).value_or(path);
}

std::optional<std::string> MatchCaseFolder(const std::string& path) {
    // An exact name settles it: a file standing there gives nothing, even if a folder differs from
    // it only in case.
    if (const PathKind kind = KindAt(path); kind != PathKind::None)
        return kind == PathKind::Folder ? std::optional(path) : std::nullopt;
    const auto other = EntryOfOtherCase(path);
    return other && DirectoryExists(*other) ? other : std::nullopt;
}

} // namespace platform
