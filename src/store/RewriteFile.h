// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ReplacementFile.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace store {

// Writes bytes to a stream; false when the stream refused them. The stream of a replacement hands every
// byte straight to the new file, so that a writer can be made to fail at any point of it.
using StreamWriter = std::function<bool(std::ostream& out, const std::string& bytes)>;
bool WriteAll(std::ostream& out, const std::string& bytes);

// Whether a replacement waits until its bytes are on the disk: the user's own files must outlive a power
// loss; a file written anew at every launch need not.
enum class Flush { ToDisk, None };

// What a replacement creates where there was no file: a data file, or a program that may be run. A file
// that was there keeps its own permissions.
enum class NewFile { Data, Program };

// Replaces the file at path by bytes: they go to a uniquely named new file beside it, which is then renamed
// over the old one, so that the file is only ever old or new, never half-written. The new file keeps the old
// one's permissions and, where allowed, its owner; a symbolic link is replaced at its target and stays,
// unless it is another user's in a folder others may write, which is refused; a file whose owner took away
// the write permission is not replaced, nor is anything but a regular file.
// Throws IoError naming path; no temporary file is left behind.
void RewriteFile(const std::string& path, const std::string& bytes, const StreamWriter& writer = WriteAll,
                 Flush flush = Flush::ToDisk, NewFile newFile = NewFile::Data);

// The same for a file written anew from the settings at every launch: one that holds these bytes already,
// and that a replacement would be allowed to replace, is left as it is. Returns whether it was written.
bool RewriteFileIfChanged(const std::string& path, const std::string& bytes,
                          const StreamWriter& writer = WriteAll, Flush flush = Flush::None,
                          NewFile newFile = NewFile::Data);

// The new bytes of a file made from its old ones (nothing where there is no file); nothing leaves the file
// as it is.
using FileChange = std::function<std::optional<std::string>(const std::optional<std::string>& old)>;

// Rewrites the user's file at path with what change makes of its bytes, read where the replacement finds the
// file: a file that change gives back as it was, and that a replacement would be allowed to replace, is
// left as it is. A file that cannot be read is never written: its read failure is the error, as is a
// failed read of what stands beyond a way the replacement refuses. Throws IoError naming path; returns
// whether the file was written.
bool UpdateFile(const std::string& path, const FileChange& change, const StreamWriter& writer = WriteAll,
                Flush flush = Flush::ToDisk);

// The rewrites of one walk over many files, which find each folder on their way once: the folders found for
// one file serve the files after it (see platform::ReplacementFolders). Each rewrite is the one of the
// function of its name: RewriteFile, RewriteFileIfChanged, UpdateFile.
class FileRewrites {
public:
    void Rewrite(const std::string& path, const std::string& bytes, const StreamWriter& writer = WriteAll,
                 Flush flush = Flush::ToDisk, NewFile newFile = NewFile::Data);
    bool RewriteIfChanged(const std::string& path, const std::string& bytes,
                          const StreamWriter& writer = WriteAll, Flush flush = Flush::None,
                          NewFile newFile = NewFile::Data);
    bool Update(const std::string& path, const FileChange& change, const StreamWriter& writer = WriteAll,
                Flush flush = Flush::ToDisk);

private:
    platform::ReplacementFolders folders_;
};

// Puts bytes at path where nothing stands there: they go to a new file beside it, which takes the name only
// while the name is still free, so that the file is whole or absent, even after a crash. What stands there,
// a dangling link too, is never replaced. Returns whether the file was placed; throws IoError naming path,
// and no temporary file is left behind.
bool PlaceNewFile(const std::string& path, const std::string& bytes, const StreamWriter& writer = WriteAll);

// The whole file; false when there is none (a directory is no file). Throws IoError when it exists and cannot
// be read, and when it is no regular file (a FIFO, a device), which is never waited on.
bool ReadWholeFile(const std::string& path, std::string& bytes);
// Size bytes of the file from offset on, fewer where it ends, and the size of the whole file; false and
// IoError as for ReadWholeFile.
bool ReadFilePart(const std::string& path, std::uint64_t offset, std::size_t size, std::string& bytes,
                  std::uint64_t& fileSize);

} // namespace store
