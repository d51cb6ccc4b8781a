#pragma once

#include <functional>
#include <ostream>
#include <string>

namespace store {

// Writes bytes to a stream; false when the stream refused them.
using StreamWriter = std::function<bool(std::ostream& out, const std::string& bytes)>;
bool WriteAll(std::ostream& out, const std::string& bytes);

// Replaces the file at path by bytes: they go to a temporary file beside it, which is then renamed over
// the old one, so that a failure leaves the old file as it was. Throws IoError.
void ReplaceFile(const std::string& path, const std::string& bytes, const StreamWriter& writer = WriteAll);

// The whole file; false when there is none (a directory is no file). Throws IoError when it exists and cannot
// be read.
bool ReadWholeFile(const std::string& path, std::string& bytes);

} // namespace store
