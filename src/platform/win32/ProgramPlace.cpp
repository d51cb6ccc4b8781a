// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramPlace.h"

#include "platform/CurrentDirectory.h"

#include <cstdlib>
#include <vector>
#include <windows.h>

namespace platform {
namespace {

constexpr const char* kFolderMarks = "\\/:";

bool IsFile(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// A name without an extension of its own is taken with ".exe", as CreateProcess takes it.
std::string WithExtension(const std::string& name) {
    const std::size_t leaf = name.find_last_of(kFolderMarks);
    const std::size_t dot = name.find('.', leaf == std::string::npos ? 0 : leaf + 1);
    return dot == std::string::npos ? name + ".exe" : name;
}

std::string Joined(const std::string& folder, const std::string& name) {
    const bool separated = !folder.empty() && (folder.back() == '\\' || folder.back() == '/');
    return separated ? folder + name : folder + "\\" + name;
}

std::string FolderOf(const std::string& path) {
    const std::size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

void AddFolder(std::vector<std::string>& folders, const char* buffer, UINT length) {
    if (length > 0 && length < MAX_PATH)
        folders.emplace_back(buffer, length);
}

// The folders CreateProcess searches for a bare name, in its order: this program's folder, the current
// directory, the system folders, the Windows folder, then PATH.
std::vector<std::string> SearchFolders() {
    std::vector<std::string> folders;
    char buffer[MAX_PATH];
    const DWORD module = GetModuleFileNameA(nullptr, buffer, MAX_PATH);
    if (module > 0 && module < MAX_PATH)
        folders.push_back(FolderOf(std::string(buffer, module)));
    if (const auto here = CurrentDirectory())
        folders.push_back(*here);
    AddFolder(folders, buffer, GetSystemDirectoryA(buffer, MAX_PATH));
    const UINT windows = GetWindowsDirectoryA(buffer, MAX_PATH);
    if (windows > 0 && windows < MAX_PATH) {
        folders.push_back(Joined(std::string(buffer, windows), "System"));
        folders.emplace_back(buffer, windows);
    }
    const char* path = std::getenv("PATH");
    for (std::string rest = path != nullptr ? path : ""; !rest.empty();) {
        const std::size_t semicolon = rest.find(';');
        std::string folder = rest.substr(0, semicolon);
        rest = semicolon == std::string::npos ? "" : rest.substr(semicolon + 1);
        if (folder.size() >= 2 && folder.front() == '"' && folder.back() == '"')
            folder = folder.substr(1, folder.size() - 2);
        if (!folder.empty())
            folders.push_back(folder);
    }
    return folders;
}

} // namespace

// A name with a folder in it is taken relative to the current directory only; a bare name is searched for.
ProgramPlace PlaceOfProgram(const std::string& name) {
    const std::string file = WithExtension(name);
    if (name.find_first_of(kFolderMarks) != std::string::npos)
        return {file, IsFile(file)};
    for (const std::string& folder : SearchFolders()) {
        const std::string path = Joined(folder, file);
        if (IsFile(path))
            return {path, true, true};
    }
    return {file, false};
}

ProgramPlace PlaceOnPath(const std::string& name, const std::string&) {
    return {name, false};
}

// Windows starts its own programs.
bool IsWineProgram(const std::string&) {
    return false;
}

bool IsWineProgramFile(const std::string&) {
    return false;
}

// The program's ANSI file calls know no longer path.
std::size_t LongestProgramPath() {
    return MAX_PATH - 1;
}

} // namespace platform
