// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

namespace platform {

// The program's paths are bytes: on Windows in the ANSI code page, as the system's ANSI calls take them.
// std::filesystem reads a narrow text there otherwise and gives UTF-8 back, so every path goes to it
// through PathOf and comes back through BytesOf. On POSIX both keep the bytes as they are.
std::filesystem::path PathOf(const std::string& bytes);
// On Windows a character the code page lacks comes back as '?', which no file name holds: the bytes then
// name no file rather than another one.
std::string BytesOf(const std::filesystem::path& path);

} // namespace platform
