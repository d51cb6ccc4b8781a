#pragma once

#include <string>

namespace platform {

#ifdef _WIN32
inline constexpr char kSeparator = '\\';
#else
inline constexpr char kSeparator = '/';
#endif

// A directory text that ends in the separator, as every directory value of the program does.
std::string WithTrailingSeparator(std::string directory);

} // namespace platform
