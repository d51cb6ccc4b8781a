// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FailedStep.h"
#include "platform/posix/Descriptor.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unordered_map>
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

// What a walk to a folder does where a folder on the way is missing: fails, as a write through it would;
// makes it, for this user alone, and goes on in it; or ends there holding no folder, which tells where a
// write would go without making anything.
enum class MissingFolders { kFail, kMake, kEnd };

// The way to the places of writes, which keeps the folders it passed through for the paths after: a path
// that begins with the names of one found before takes up the way where the names part, in the folder
// held, instead of looking those names up again. It follows a path component by component, symbolic links
// as the system would, except that in a folder that others may write (group- or world-writable) a link is
// followed only when it belongs to this process's user or to the folder's owner: another user's link there
// is refused with a reason naming it, as Linux refuses such links in sticky folders.
class WritePlaces {
public:
    std::optional<FailedStep> Find(const std::string& path, WritePlace& place);
    // The folder at path itself, each of its names taken as a folder on the way to a file is taken, by the
    // same rule for links; missing ones are met as missing says. Not held for the paths after.
    std::optional<FailedStep> FindFolder(const std::string& path, MissingFolders missing,
                                         std::shared_ptr<HeldFolder>& folder);

    // A walk: the folder reached so far, its path as the names went (for messages), the names left, the
    // next one last, and the links followed.
    struct Walk {
        std::shared_ptr<HeldFolder> folder;
        std::string walked;
        std::vector<std::string> parts;
        int links = 0;
    };

private:
    std::optional<FailedStep> Take(Walk walk, WritePlace& place,
                                   const std::function<void(const Walk&)>& hold = {},
                                   MissingFolders missing = MissingFolders::kFail);

    // The way as it stood once a path's first names were taken: the folder reached, the path walked as the
    // names went (for messages) and the links followed.
    struct Stand {
        std::shared_ptr<HeldFolder> folder;
        std::string walked;
        int links = 0;
    };
    // Looked up by a part of a path's text, without copying it.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    // By the names taken, each followed by a separator, behind a separator for a path from the root.
    std::unordered_map<std::string, Stand, TextHash, std::equal_to<>> stands_;
};

} // namespace platform
