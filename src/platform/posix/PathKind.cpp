// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PathKind.h"

#include <sys/stat.h>

namespace platform {

PathKind KindAt(const std::string& path) {
    struct stat status {};
    // stat follows links, so a link whose target is missing gives None, as does any other failure.
    if (stat(path.c_str(), &status) != 0)
        return PathKind::None;
    return S_ISDIR(status.st_mode) ? PathKind::Folder : PathKind::Other;
}

} // namespace platform
