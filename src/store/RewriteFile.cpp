// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/RewriteFile.h"

#include "platform/IoError.h"
#include "platform/RegularFile.h"
#include "platform/ReplacementFile.h"

#include <optional>
#include <streambuf>

namespace store {
namespace {

// The stream buffer a writer writes through: no buffering of its own, every byte goes to the new file at
// once; it counts what arrived and keeps the first refusal for the error text.
class ReplacementBuffer : public std::streambuf {
public:
    explicit ReplacementBuffer(platform::ReplacementFile& file) : file_(file) {}
    std::size_t Written() const { return written_; }
    const std::optional<platform::FailedStep>& Error() const { return error_; }

protected:
    std::streamsize xsputn(const char* data, std::streamsize size) override {
        if (!error_)
            error_ = file_.Write(data, std::size_t(size));
        if (error_)
            return 0;
        written_ += std::size_t(size);
        return size;
    }
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        const char byte = traits_type::to_char_type(c);
        return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
    }

private:
    platform::ReplacementFile& file_;
    std::size_t written_ = 0;
    std::optional<platform::FailedStep> error_;
};

void ThrowIfFailed(const std::optional<platform::FailedStep>& error, const std::string& path) {
    if (error)
        throw platform::IoError(error->operation, path, error->reason);
}

// Hands bytes to the new file through writer. Throws IoError naming path.
void WriteThrough(platform::ReplacementFile& file, const std::string& path, const std::string& bytes,
                  const StreamWriter& writer) {
    ReplacementBuffer buffer(file);
    std::ostream out(&buffer);
    // A writer that stops short without saying so would leave a cut file in the old one's place.
    const bool written = writer(out, bytes) && out.good() && buffer.Written() == bytes.size();
    ThrowIfFailed(buffer.Error(), path);
    if (!written)
        throw platform::IoError("Writing", path, "not every byte could be written");
}

// Writes bytes into the new file that file found at path and puts it in the old one's place.
void Replace(platform::ReplacementFile& file, const std::string& path, const std::string& bytes,
             const StreamWriter& writer, Flush flush, NewFile newFile) {
    ThrowIfFailed(file.Create(newFile == NewFile::Program), path);
    WriteThrough(file, path, bytes, writer);
    ThrowIfFailed(file.Commit(flush == Flush::ToDisk), path);
}

} // namespace

bool WriteAll(std::ostream& out, const std::string& bytes) {
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out);
}

void FileRewrites::Rewrite(const std::string& path, const std::string& bytes, const StreamWriter& writer,
                           Flush flush, NewFile newFile) {
    platform::ReplacementFile file(folders_);
    ThrowIfFailed(file.Find(path), path);
    Replace(file, path, bytes, writer, flush, newFile);
}

// The file is found once: the refusals, the comparison and the replacement all meet the same file. Only
// what may be replaced is read: a link that a replacement would not follow is not read through either. A
// file that cannot be read counts as different: the replacement then meets what it always met.
bool FileRewrites::RewriteIfChanged(const std::string& path, const std::string& bytes,
                                    const StreamWriter& writer, Flush flush, NewFile newFile) {
    platform::ReplacementFile file(folders_);
    ThrowIfFailed(file.Find(path), path);
    if (!file.FolderRefusal() && file.Holds(bytes))
        return false;
    Replace(file, path, bytes, writer, flush, newFile);
    return true;
}

// What stands beyond a way that is refused is read as the path leads, so that its read failure comes first;
// a change that writes nothing writes nothing there either, and meets no refusal.
bool FileRewrites::Update(const std::string& path, const FileChange& change, const StreamWriter& writer,
                          Flush flush) {
    platform::ReplacementFile file(folders_);
    const auto refusal = file.Find(path);
    platform::FileContent old = file.Read();
    if (refusal && !old.bytes && !old.error)
        old = platform::ReadRegularFile(path);
    ThrowIfFailed(old.error, path);
    const std::optional<std::string> bytes = change(old.bytes);
    if (!bytes)
        return false;
    ThrowIfFailed(refusal, path);
    if (old.bytes == bytes && !file.FolderRefusal())
        return false;
    Replace(file, path, *bytes, writer, flush, NewFile::Data);
    return true;
}

void RewriteFile(const std::string& path, const std::string& bytes, const StreamWriter& writer, Flush flush,
                 NewFile newFile) {
    FileRewrites().Rewrite(path, bytes, writer, flush, newFile);
}

bool RewriteFileIfChanged(const std::string& path, const std::string& bytes, const StreamWriter& writer,
                          Flush flush, NewFile newFile) {
    return FileRewrites().RewriteIfChanged(path, bytes, writer, flush, newFile);
}

bool UpdateFile(const std::string& path, const FileChange& change, const StreamWriter& writer, Flush flush) {
    return FileRewrites().Update(path, change, writer, flush);
}

bool PlaceNewFile(const std::string& path, const std::string& bytes, const StreamWriter& writer) {
    platform::ReplacementFolders folders;
    platform::ReplacementFile file(folders);
    ThrowIfFailed(file.OpenBeside(path), path);
    WriteThrough(file, path, bytes, writer);
    bool placed = false;
    ThrowIfFailed(file.Place(placed), path);
    return placed;
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    platform::FileContent content = platform::ReadRegularFile(path);
    ThrowIfFailed(content.error, path);
    if (!content.bytes)
        return false;
    bytes = std::move(*content.bytes);
    return true;
}

bool ReadFilePart(const std::string& path, std::uint64_t offset, std::size_t size, std::string& bytes,
                  std::uint64_t& fileSize) {
    platform::FilePart part = platform::ReadRegularFilePart(path, offset, size);
    ThrowIfFailed(part.error, path);
    if (!part.bytes)
        return false;
    bytes = std::move(*part.bytes);
    fileSize = part.fileSize;
    return true;
}

} // namespace store
