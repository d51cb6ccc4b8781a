// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FailedStep.h"
#include "platform/posix/Descriptor.h"

#include <optional>
#include <string>

namespace platform {

// Where a write through a path lands: the folder that holds the file, open, and the file's name in it.
// Nothing the path passes through is looked up again, so no link put in its way later sends the write
// elsewhere.
struct WritePlace {
    Descriptor folder;
    std::string name;
};

// Follows path component by component, symbolic links as the system would, except that in a folder that
// others may write (group- or world-writable) a link is followed only when it belongs to this process's
// user or to the folder's owner: another user's link there is refused with a reason naming it, as Linux
// refuses such links in sticky folders.
std::optional<FailedStep> FindWritePlace(const std::string& path, WritePlace& place);

} // namespace platform
