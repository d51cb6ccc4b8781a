// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace platform {

#ifdef _WIN32
inline constexpr char kSeparator = '\\';
inline constexpr const char* kSeparators = "\\/"; // Windows takes either
#else
inline constexpr char kSeparator = '/';
inline constexpr const char* kSeparators = "/";
#endif

// A directory text that ends in the separator, as every directory value of the program does.
std::string WithTrailingSeparator(std::string directory);
// The directory text with exactly one final separator, however many it had; a text of separators only is
// the root.
std::string WithOneTrailingSeparator(std::string directory);

// The folder part of a path: its text up to and including the last separator; empty when it has none.
std::string DirectoryPart(const std::string& path);

} // namespace platform
