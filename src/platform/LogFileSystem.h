// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FailedStep.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// The steps of writing a log, as each system takes them; LogFile puts them together.
namespace platform::logfile {

inline constexpr std::intptr_t kNone = -1;

// The folder that holds a log, as the system holds it while the log is made: each system's own.
struct Folder;

// The folder of that path, made with the folders it lacks; nothing, and why in problem, when the log may not
// be kept there.
std::shared_ptr<Folder> OpenFolder(const std::string& path, FailedStep& problem);
// Why OpenFolder would refuse the folder of that path, found without making anything; nothing when it would
// not.
std::optional<FailedStep> FolderRefusal(const std::string& path);
// A new file of that name in the folder, which no file may take yet, open for writing and handed on to
// started programs; kNone, and why in problem, when it cannot be created.
std::intptr_t CreateNew(const Folder& folder, const std::string& name, FailedStep& problem);
bool WriteAll(std::intptr_t file, const std::string& bytes);
// Puts the file named from in the place of the one named to, both in the folder.
bool Rename(const Folder& folder, const std::string& from, const std::string& to);
void Close(std::intptr_t file);
void Remove(const Folder& folder, const std::string& name);
// The system's reason of the step that failed last.
FailedStep LastError(const char* operation);
// How the lines of a log end.
extern const char* const kLineEnd;

} // namespace platform::logfile
