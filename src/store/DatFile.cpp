// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/DatFile.h"

#include "store/IoError.h"

#include <algorithm>

namespace store {
namespace {

constexpr std::size_t kRecordSize = TCfgRecord::kSize;

TCfgRecord RecordAt(const std::string& bytes, std::size_t position) {
    TCfgRecord::Bytes raw;
    const auto first = bytes.begin() + std::ptrdiff_t(position * kRecordSize);
    std::transform(first, first + kRecordSize, raw.begin(),
                   [](char c) { return static_cast<unsigned char>(c); });
    return TCfgRecord(raw);
}

std::string Serialize(const std::vector<TCfgRecord>& records) {
    std::string bytes;
    bytes.reserve(records.size() * kRecordSize);
    for (const auto& record : records)
        bytes.append(record.RawBytes().begin(), record.RawBytes().end());
    return bytes;
}

IoError Damaged(const std::string& path, std::size_t size) {
    return IoError("Reading", path,
                   "the file is damaged: its size of " + std::to_string(size) +
                       " bytes is not a whole number of " + std::to_string(kRecordSize) + "-byte records");
}

} // namespace

std::optional<std::vector<TCfgRecord>> ReadRecords(const std::string& path) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes))
        return std::nullopt;
    if (bytes.size() % kRecordSize != 0)
        throw Damaged(path, bytes.size());
    std::vector<TCfgRecord> records;
    for (std::size_t i = 0; i < bytes.size() / kRecordSize; ++i)
        records.push_back(RecordAt(bytes, i));
    return records;
}

// Only record p is read; of the rest only the size counts, for the damaged-file rule.
std::optional<TCfgRecord> ReadRecord(const std::string& path, int p) {
    std::string bytes;
    std::uint64_t size = 0;
    if (p < 0 || !ReadFilePart(path, std::uint64_t(p) * kRecordSize, kRecordSize, bytes, size))
        return std::nullopt;
    const std::uint64_t whole = size / kRecordSize;
    if (std::uint64_t(p) < whole && bytes.size() == kRecordSize)
        return RecordAt(bytes, 0);
    if (std::uint64_t(p) == whole && size % kRecordSize != 0)
        throw Damaged(path, std::size_t(size));
    return std::nullopt;
}

ConfigList ReadConfigList(const std::string& path) {
    ConfigList list;
    const auto records = ReadRecords(path);
    if (!records)
        return list;
    for (const auto& record : *records) {
        list.names.push_back(record.Text(CfgField::Name));
        if (record.FlagByte(CfgField::Active) == 1) {
            const int index = record.Integer(CfgField::Index);
            list.selected = index >= 0 && std::size_t(index) < list.names.size() ? index : -1;
        }
    }
    return list;
}

void WriteRecord(const std::string& path, int p, const TCfgRecord& record, const StreamWriter& writer) {
    const auto existing = ReadRecords(path);
    if (!existing)
        return ReplaceFile(path, Serialize({record}), writer);
    std::vector<TCfgRecord> records = *existing;
    if (p >= 0 && std::size_t(p) < records.size())
        records[std::size_t(p)] = record;
    else if (std::size_t(p) == records.size())
        records.push_back(record);
    else
        throw IoError("Writing", path, "record " + std::to_string(p) + " lies past the end of the file");
    ReplaceFile(path, Serialize(records), writer);
}

void SetActiveMarks(const std::string& path, int selected, const StreamWriter& writer) {
    auto records = ReadRecords(path);
    if (!records)
        return;
    for (auto& record : *records)
        record.SetFlag(CfgField::Active, record.Integer(CfgField::Index) == selected);
    ReplaceFile(path, Serialize(*records), writer);
}

DeleteResult DeleteRecord(const std::string& path, int p,
                          const std::function<bool(const std::string&)>& remove, const StreamWriter& writer) {
    const auto records = ReadRecords(path);
    if (!records)
        return DeleteResult::NoFile;
    std::vector<TCfgRecord> kept;
    for (const auto& record : *records)
        if (record.Integer(CfgField::Index) != p)
            kept.push_back(record);
    if (kept.empty())
        return remove(path) ? DeleteResult::Removed : DeleteResult::RemoveFailed;
    for (std::size_t i = 0; i < kept.size(); ++i)
        kept[i].SetInteger(CfgField::Index, std::int32_t(i));
    ReplaceFile(path, Serialize(kept), writer);
    return DeleteResult::Rewritten;
}

} // namespace store
