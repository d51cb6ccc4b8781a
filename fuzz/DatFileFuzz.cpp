// SPDX-License-Identifier: GPL-3.0-or-later
// The data file as the program meets it: any bytes at all stand in Tarvo.dat. Every operation reads its
// whole records, and a rewrite changes only the bytes it means to change: the bytes of a cut-short last
// record stay, unchanged, as the file's last bytes.
#include "Require.h"
#include "store/DatFile.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t kRecordSize = store::TCfgRecord::kSize;

// A folder of this process's own, in memory where there is one, since every rewrite flushes to the disk.
class FuzzFolder {
public:
    FuzzFolder() {
        const std::filesystem::path memory = "/dev/shm";
        const auto base =
            std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
        path_ = base / ("tarvo-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(path_);
    }
    ~FuzzFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string File(const char* name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

void Put(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    Require(bool(out), "the input can be written");
}

std::string Get(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Slice(const std::string& bytes, std::size_t p) {
    return bytes.substr(p * kRecordSize, kRecordSize);
}

std::string BytesOf(const store::TCfgRecord& record) {
    return {record.RawBytes().begin(), record.RawBytes().end()};
}

store::TCfgRecord RecordAt(const std::string& bytes, std::size_t p) {
    store::TCfgRecord::Bytes raw;
    Slice(bytes, p).copy(reinterpret_cast<char*>(raw.data()), kRecordSize);
    return store::TCfgRecord(raw);
}

std::int32_t IndexAt(const std::string& bytes, std::size_t p) {
    return RecordAt(bytes, p).Integer(store::CfgField::Index);
}

void CheckReads(const std::string& path, const std::string& bytes) {
    const std::size_t count = bytes.size() / kRecordSize;
    const auto records = store::ReadRecords(path);
    Require(records && records->size() == count, "every whole record is read");
    for (std::size_t p = 0; p < count; ++p)
        Require(BytesOf((*records)[p]) == Slice(bytes, p), "a record is read as it stands");
    for (const int p : {-1, 0, int(count) - 1, int(count), int(count) + 1}) {
        const auto record = store::ReadRecord(path, p);
        const bool inside = p >= 0 && std::size_t(p) < count;
        Require(bool(record) == inside, "a record is there exactly where the file holds a whole one");
        Require(!record || BytesOf(*record) == Slice(bytes, std::size_t(p)), "record p is read as it stands");
    }
    const store::ConfigList list = store::ReadConfigList(path);
    Require(list.names.size() == count, "every whole record gives a name");
    Require(list.selected >= -1 && list.selected < int(list.names.size()), "the selection is in the list");
    Require(list.damage.empty() == (bytes.size() % kRecordSize == 0), "a cut-short record is told of");
}

std::string PartialRecord(const std::string& bytes) {
    return bytes.substr(bytes.size() / kRecordSize * kRecordSize);
}

// Nothing but the active marks changes, and a mark is set exactly where the index is the selected one.
void CheckActiveMarks(const std::string& path, const std::string& bytes, int selected) {
    Put(path, bytes);
    store::SetActiveMarks(path, selected);
    std::string expected = bytes;
    for (std::size_t p = 0; p < bytes.size() / kRecordSize; ++p)
        expected[p * kRecordSize + std::size_t(store::FieldOf(store::CfgField::Active).offset)] =
            IndexAt(bytes, p) == selected ? 1 : 0;
    Require(Get(path) == expected, "marking active changes the marks alone");
}

// The bytes of the records whose index is not p, numbered anew in their order.
std::string Without(const std::string& bytes, int p) {
    std::string kept;
    for (std::size_t i = 0; i < bytes.size() / kRecordSize; ++i) {
        if (IndexAt(bytes, i) == p)
            continue;
        store::TCfgRecord record = RecordAt(bytes, i);
        record.SetInteger(store::CfgField::Index, std::int32_t(kept.size() / kRecordSize));
        kept += BytesOf(record);
    }
    return kept;
}

// The records of index p go, the rest keep their bytes; a file left with no byte goes too.
void CheckDelete(const std::string& path, const std::string& bytes, int p) {
    Put(path, bytes);
    auto remove = [](const std::string& file) { return std::filesystem::remove(file); };
    const store::DeleteResult result = store::DeleteRecord(path, p, remove);
    const std::string expected = Without(bytes, p) + PartialRecord(bytes);
    if (expected.empty())
        Require(result == store::DeleteResult::Removed && !std::filesystem::exists(path),
                "a file left without records is removed");
    else
        Require(result == store::DeleteResult::Rewritten && Get(path) == expected,
                "the other records stay, numbered anew, and the cut-short bytes behind them");
}

// A saved record replaces its own or is appended in front of the cut-short bytes.
void CheckWrite(const std::string& path, const std::string& bytes) {
    const std::size_t count = bytes.size() / kRecordSize;
    store::TCfgRecord record;
    record.SetText(store::CfgField::Name, "saved");
    for (const std::size_t p : {std::size_t(0), count}) {
        Put(path, bytes);
        record.SetInteger(store::CfgField::Index, std::int32_t(p));
        store::WriteRecord(path, int(p), record);
        std::string expected = bytes.substr(0, count * kRecordSize);
        if (p < count)
            expected.replace(p * kRecordSize, kRecordSize, BytesOf(record));
        else
            expected += BytesOf(record);
        Require(Get(path) == expected + PartialRecord(bytes), "a save changes its own record alone");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzFolder folder;
    const std::string path = folder.File("Tarvo.dat");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Put(path, bytes);
    CheckReads(path, bytes);
    const int first = bytes.size() >= kRecordSize ? IndexAt(bytes, 0) : 0;
    CheckActiveMarks(path, bytes, first);
    CheckActiveMarks(path, bytes, 4);
    CheckDelete(path, bytes, first);
    CheckDelete(path, bytes, 5);
    CheckWrite(path, bytes);
    return 0;
}
