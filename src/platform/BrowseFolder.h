#pragma once

#include <string>

namespace platform {

// The folder a file dialog opens in before the user has chosen one: the root of drive C on Windows,
// the user's home folder elsewhere. It ends in the separator.
std::string FirstBrowseFolder();

} // namespace platform
