// SPDX-License-Identifier: GPL-3.0-or-later
// tarvo-dat: shows a configuration data file as JSON and builds one from JSON.
//   tarvo-dat dump FILE
//   tarvo-dat build JSONFILE FILE
#include "DatJson.h"
#include "store/RewriteFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Converts between a file of fixed-size records and its JSON form, one command per run. Both
// commands take their input through ReadInput, which bounds its size, and hold the records as a
// vector of store::TCfgRecord on the way to the other form. The helpers report trouble by
// throwing; main prints the text and ends with status 1. Wrong arguments give the usage text and
// status 2.
constexpr const char* kUsage =
    "usage: tarvo-dat dump FILE\n"
    "       tarvo-dat build JSONFILE FILE\n"
    "dump prints the records of a configuration data file as a JSON array, one object a record;\n"
    "build writes the data file that such an array describes. A text that is not valid UTF-8 is\n"
    "shown as {\"bytes\": \"HEX\"}, its bytes in hexadecimal; a flag byte other than 0 and 1 as its\n"
    "number. The bytes after a text and the pad bytes are not shown: build writes them as zeros.\n";

constexpr std::size_t kMaxDatBytes = kMaxRecords * store::TCfgRecord::kSize;
// A record takes about 1.5 kB of JSON; anything much larger than kMaxRecords of them is no data file.
constexpr std::size_t kMaxJsonBytes = std::size_t(1) << 20;

std::runtime_error Refusal(const std::string& path, const std::string& reason) {
    return std::runtime_error(path + ": " + reason);
}

// The whole file, read only when it is a regular file of at most limit bytes, so that a wrong input
// (a device, a pipe, a file many times the size of any data file) is answered without filling the memory.
std::string ReadInput(const std::string& path, std::size_t limit, const std::string& whatFits) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // Tested before error, because a missing file can set error as well and would then get the
    // system's wording.
    if (status.type() == std::filesystem::file_type::not_found)
        throw Refusal(path, "no such file");
    if (error)
        throw Refusal(path, error.message());
    if (!std::filesystem::is_regular_file(status))
        throw Refusal(path, "not a regular file");
    // Cleared so that the number left by an earlier failure cannot end up in the message.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Refusal(path, std::string("cannot be opened: ") + std::strerror(errno));
    // One byte of room beyond the limit tells a file that just fits from a larger one: with a
    // limit of 1000, a file of 1000 bytes gives a count of 1000 and passes, a longer one gives
    // 1001 and is refused. A shorter file sets the stream's fail and end bits but not its bad bit,
    // so it is no read error.
    std::string bytes(limit + 1, '\0');
    in.read(bytes.data(), std::streamsize(bytes.size()));
    if (in.bad())
        throw Refusal(path, std::string("cannot be read: ") + std::strerror(errno));
    bytes.resize(std::size_t(in.gcount()));
    if (bytes.size() > limit)
        throw Refusal(path, "larger than " + std::to_string(limit) + " bytes, more than " + whatFits);
    return bytes;
}

std::vector<store::TCfgRecord> RecordsOfDat(const std::string& path, const std::string& bytes) {
    const std::size_t whole = bytes.size() / store::TCfgRecord::kSize;
    // Records count from 0, so whole is also the index of the incomplete one: two full records and
    // 5 bytes more are reported as record 2 with 5 bytes. An empty file gives no records.
    if (bytes.size() % store::TCfgRecord::kSize != 0)
        throw Refusal(path, "the file is damaged: record " + std::to_string(whole) + " holds only " +
                                std::to_string(bytes.size() % store::TCfgRecord::kSize) + " of its " +
                                std::to_string(store::TCfgRecord::kSize) + " bytes");
    std::vector<store::TCfgRecord> records;
    for (std::size_t i = 0; i < whole; ++i) {
        store::TCfgRecord::Bytes raw;
        bytes.copy(reinterpret_cast<char*>(raw.data()), raw.size(), i * store::TCfgRecord::kSize);
        records.emplace_back(raw);
    }
    return records;
}

int Dump(const std::string& path) {
    const std::string bytes =
        ReadInput(path, kMaxDatBytes, "a data file of " + std::to_string(kMaxRecords) + " records");
    // The flush brings out a write error, such as a full disk behind a redirection, before the
    // stream is tested.
    std::cout << RecordsToJson(RecordsOfDat(path, bytes)).dump(2) << '\n' << std::flush;
    if (!std::cout)
        throw std::runtime_error("writing the JSON to the standard output failed");
    return 0;
}

int Build(const std::string& jsonPath, const std::string& path) {
    const std::string json = ReadInput(jsonPath, kMaxJsonBytes, "the JSON of any data file");
    std::vector<store::TCfgRecord> records;
    try {
        records = RecordsFromJson(json);
    } catch (const std::invalid_argument& error) {
        throw Refusal(jsonPath, error.what());
    }
    // The target is touched only after all the JSON has been converted, so a mistake in it leaves
    // an existing data file as it was.
    std::string bytes;
    for (const auto& record : records)
        bytes.append(record.RawBytes().begin(), record.RawBytes().end());
    store::RewriteFile(path, bytes);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    try {
        if (command == "dump" && argc == 3)
            return Dump(argv[2]);
        if (command == "build" && argc == 4)
            return Build(argv[2], argv[3]);
    } catch (const std::exception& error) {
        std::cerr << "tarvo-dat: " << error.what() << '\n';
        return 1;
    }
    std::cerr << kUsage;
    return 2;
}
