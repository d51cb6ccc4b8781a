// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FailedStep.h"

#include <cstdint>
#include <optional>
#include <string>

// The steps of writing a log, as each system takes them; LogFile puts them together.
namespace platform::logfile {

inline constexpr std::intptr_t kNone = -1;

// The folders that path lacks.
std::optional<FailedStep> MakeFolders(const std::string& path);
// A new file at path, which no file may take yet, open for writing and handed on to started programs;
// kNone, and why in problem, when it cannot be created.
std::intptr_t CreateNew(const std::string& path, FailedStep& problem);
bool WriteAll(std::intptr_t file, const std::string& bytes);
// Puts the file at from in the place of the one at to.
bool Rename(const std::string& from, const std::string& to);
void Close(std::intptr_t file);
void Remove(const std::string& path);
// The system's reason of the step that failed last.
FailedStep LastError(const char* operation);
// How the lines of a log end.
extern const char* const kLineEnd;

} // namespace platform::logfile
