// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FailedStep.h"
#include "platform/posix/Descriptor.h"

#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace platform {

// A folder that writes go to, held open to look names up in it.
class HeldFolder {
public:
    explicit HeldFolder(int descriptor) : descriptor_(descriptor) {}
    int Get() const { return descriptor_.Get(); }
    // Why the folder takes no new file, asked of the system once; nothing when it takes them.
    const std::optional<FailedStep>& NewFileRefusal();

private:
    Descriptor descriptor_;
    std::optional<std::optional<FailedStep>> newFileRefusal_;
};

// Where a write through a path lands: the folder that holds the file, open, the file's name in it, and what
// stands at that name, never looked through (a link there was followed on the way). Nothing the path passes
// through is looked up again, so no link put in its way later sends the write elsewhere.
struct WritePlace {
    std::shared_ptr<HeldFolder> folder;
    std::string name;
    std::optional<struct stat> status; // nothing when nothing stands there
};

// The way to the places of writes, which keeps the folders it passed through for the next path: a path that
// begins with the names of the last one found takes up the way where they part, in the folders held, instead
// of looking those names up again. It follows a path component by component, symbolic links as the system
// would, except that in a folder that others may write (group- or world-writable) a link is followed only
// when it belongs to this process's user or to the folder's owner: another user's link there is refused
// with a reason naming it, as Linux refuses such links in sticky folders.
class WritePlaces {
public:
    std::optional<FailedStep> Find(const std::string& path, WritePlace& place);

private:
    // The way as it stood once the first names of the last path were taken: the last of them, the folder
    // reached, the path walked as the names went (for messages) and the links followed.
    struct Stand {
        std::string name;
        std::shared_ptr<HeldFolder> folder;
        std::string walked;
        int links = 0;
    };
    // Stand k is the way after the first k names; stand 0 is where a path starts, the root or the current
    // folder.
    bool absolute_ = false;
    std::vector<Stand> stands_;
};

} // namespace platform
