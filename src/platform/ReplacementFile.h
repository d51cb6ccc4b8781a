// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FailedStep.h"
#include "platform/RegularFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// The folders that the replacements of one walk over many files find their way through, held from one file
// to the next: a path that begins with the folders of the last one takes up the way where the two part,
// instead of looking those folders up again. What was found stays as found: a link put in the way later
// changes nothing for the files after it. Lives no longer than one walk, and one replacement at a time
// finds its way through it. It also lists each folder that a new file goes to once, for the temporaries
// that replacements killed in the middle left there.
class ReplacementFolders {
public:
    ReplacementFolders();
    ~ReplacementFolders();
    ReplacementFolders(const ReplacementFolders&) = delete;
    ReplacementFolders& operator=(const ReplacementFolders&) = delete;

private:
    friend class ReplacementFile;
    struct Held; // each system's own
    std::unique_ptr<Held> held_;
};

// The new content of a file, written to a file of its own beside it and then renamed over it, so that the
// file is always whole: the old one or the new one. A replacement that is not committed leaves no trace.
// Each step gives nothing on success, else what failed.
class ReplacementFile {
public:
    explicit ReplacementFile(ReplacementFolders& folders);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Finds the file that a replacement of path replaces, creating nothing: the file at path or, when a
    // symbolic link stands there, the link's target. In a folder others may write, a link is followed only
    // when it is the user's own or the folder owner's: another user's link there is refused, and so is such
    // a link on the way to it. A file its owner made read-only is refused, as a write in place would be, and
    // so is anything that is not a regular file.
    std::optional<FailedStep> Find(const std::string& path);
    // After Find: why the folder found would take no new file; nothing when it would.
    std::optional<FailedStep> FolderRefusal() const;
    // After Find, refusing or not: the file found, read where it was found by the rules of ReadRegularFile,
    // never through a link put there since; nothing, as for no file, where Find found no place.
    FileContent Read() const;
    // After a Find that refused nothing: whether the file found holds exactly bytes. It is read where it was
    // found, never through a link put there since; a file that cannot be read holds nothing.
    bool Holds(const std::string& bytes) const;
    // After a Find that refused nothing: creates the new file beside the file found, exclusively and under a
    // name no other file has. It takes the old file's permissions and, where the process may set it, its
    // owner. A new file where none was is created as a program, which may be run, when program is set.
    // First, at the file's first creation through folders, its stale temporaries beside it are removed:
    // regular files of this user's with TemporaryNameFor names for it, written to last longer ago than
    // kStaleTemporaryAge; what cannot be removed stays.
    std::optional<FailedStep> Create(bool program = false);
    // Find, then Create.
    std::optional<FailedStep> Open(const std::string& path, bool program = false);
    std::optional<FailedStep> Write(const char* data, std::size_t size);
    // Puts the new file in the old one's place. With flush, its bytes reach the disk before the rename and
    // the folder's entry after it.
    std::optional<FailedStep> Commit(bool flush);

    // Creates the new file beside path itself, whatever stands there, to be put in place by Place.
    std::optional<FailedStep> OpenBeside(const std::string& path);
    // Gives the new file path's name only while the name is free: nothing, not even a link, is replaced,
    // so that the file at path is whole or absent. placed tells whether it took the name; either way no
    // temporary file is left. The bytes reach the disk before the name, and the folder's entry after it.
    std::optional<FailedStep> Place(bool& placed);

private:
    // The new file, created with these permissions (POSIX) or attributes (Windows).
    std::optional<FailedStep> CreateTemporary(std::uint32_t creation);
    std::optional<FailedStep> Close(bool flush);

    struct Found; // where the old file was found, and what it was: each system's own

    ReplacementFolders& folders_;
    std::unique_ptr<Found> found_;
    std::string target_;        // the old file: its path, or on POSIX its name in folder_
    std::string temporary_;     // the same for the new file; empty once there is none to remove
    std::intptr_t handle_ = -1; // the new file's descriptor or handle while it is open
    std::intptr_t folder_ = -1; // POSIX: the descriptor of the folder that holds both, held by found_
};

// What Open would refuse for the file at path, and a folder that takes no new file, found without
// creating anything; nothing when a replacement may go ahead.
std::optional<FailedStep> ReplacementRefusal(const std::string& path);

// A name for a new file beside target that no other file is likely to have: never target's own name with
// ".tmp" behind it, which may be someone's file.
std::string TemporaryNameFor(const std::string& target);

// Whether fileName, a name without folder, is one that TemporaryNameFor gives for a file named targetName.
bool IsTemporaryNameFor(const std::string& fileName, const std::string& targetName);

// The name of the file that fileName, a name without folder, is a TemporaryNameFor name of; nothing when it
// is no such name.
std::optional<std::string> TargetOfTemporaryName(const std::string& fileName);

} // namespace platform
