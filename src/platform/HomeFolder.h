// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace platform {

// The user's home folder, without a final separator unless it is the root; empty where there is none.
std::string HomeFolder();

// A path typed as "~" or "~/..." names the home folder, as the shell reads it; any other text, and on
// Windows, where "~" is an ordinary name, every text, stays as it is.
std::string ExpandHome(const std::string& path);

} // namespace platform
