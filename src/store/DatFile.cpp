// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/DatFile.h"

#include "platform/IoError.h"

#include <algorithm>

namespace store {
namespace {

// Treats a data file as an array of fixed-size records, so a record's position times kRecordSize
// is its byte offset. WriteRecord and SetActiveMarks patch a copy of the old bytes inside
// UpdateFile, while DeleteRecord parses the file, filters the records and serializes them again.
// Two numberings meet here: reading and writing one record go by position, marking and deleting by
// the record's index field, and DeleteRecord makes the two agree again.
constexpr std::size_t kRecordSize = TCfgRecord::kSize;

// Does no bounds check: the caller makes sure that the whole record at position lies within bytes.
TCfgRecord RecordAt(const std::string& bytes, std::size_t position) {
    TCfgRecord::Bytes raw;
    const auto first = bytes.begin() + std::ptrdiff_t(position * kRecordSize);
    std::transform(first, first + kRecordSize, raw.begin(),
                   [](char c) { return static_cast<unsigned char>(c); });
    return TCfgRecord(raw);
}

// The records, then the cut-short record's bytes where the file ended in one.
std::string Serialize(const DatContents& contents) {
    std::string bytes;
    bytes.reserve(contents.records.size() * kRecordSize + contents.partialRecord.size());
    for (const auto& record : contents.records)
        bytes.append(record.RawBytes().begin(), record.RawBytes().end());
    return bytes + contents.partialRecord;
}

DatContents ContentsOf(const std::string& bytes) {
    DatContents contents;
    const std::size_t whole = bytes.size() / kRecordSize;
    for (std::size_t i = 0; i < whole; ++i)
        contents.records.push_back(RecordAt(bytes, i));
    // When the size is an exact multiple, the start equals the size, for which substr gives an
    // empty string rather than throwing.
    contents.partialRecord = bytes.substr(whole * kRecordSize);
    return contents;
}

// The file's bytes with record at position p: in place of the record there, or appended to the whole
// records, in front of a cut-short one.
std::string WithRecord(std::string bytes, int p, const TCfgRecord& record, const std::string& path) {
    const std::size_t whole = bytes.size() / kRecordSize;
    const std::string raw(record.RawBytes().begin(), record.RawBytes().end());
    // With 3 whole records, p from 0 to 2 replaces, 3 inserts before any cut-short bytes, and 4
    // throws. A negative p fails the first test, turns into a huge number in the second and throws
    // too.
    if (p >= 0 && std::size_t(p) < whole)
        bytes.replace(std::size_t(p) * kRecordSize, kRecordSize, raw);
    else if (std::size_t(p) == whole)
        bytes.insert(whole * kRecordSize, raw);
    else
        throw platform::IoError("Writing", path,
                                "record " + std::to_string(p) + " lies past the end of the file");
    return bytes;
}

// Only the active byte of each whole record changes.
std::string WithActiveMarks(std::string bytes, int selected) {
    const auto active = std::size_t(FieldOf(CfgField::Active).offset);
    // The division rounds down, so the loop stops before a cut-short record. The comparison is
    // stored as byte 1 or 0, and records sharing the selected index are all marked.
    for (std::size_t i = 0; i < bytes.size() / kRecordSize; ++i)
        bytes[i * kRecordSize + active] = char(RecordAt(bytes, i).Integer(CfgField::Index) == selected);
    return bytes;
}

std::string DamageNote(const std::string& path, const DatContents& contents) {
    if (contents.partialRecord.empty())
        return "";
    const std::size_t whole = contents.records.size();
    return path + " is damaged: its last " + std::to_string(contents.partialRecord.size()) +
           " bytes are a cut-short record of " + std::to_string(kRecordSize) + " bytes. The " +
           std::to_string(whole) +
           (whole == 1 ? " whole record before them is" : " whole records before them are") +
           " used, and those bytes are kept as they are.";
}

} // namespace

std::optional<DatContents> ReadDatFile(const std::string& path) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes))
        return std::nullopt;
    return ContentsOf(bytes);
}

std::optional<std::vector<TCfgRecord>> ReadRecords(const std::string& path) {
    auto contents = ReadDatFile(path);
    if (!contents)
        return std::nullopt;
    return std::move(contents->records);
}

// Only record p is read.
std::optional<TCfgRecord> ReadRecord(const std::string& path, int p) {
    std::string bytes;
    std::uint64_t size = 0;
    // The sign is tested first, because a negative p would turn into a huge offset in the cast.
    if (p < 0 || !ReadFilePart(path, std::uint64_t(p) * kRecordSize, kRecordSize, bytes, size))
        return std::nullopt;
    // Fewer bytes mean that p lies past the end or on the cut-short record.
    if (bytes.size() != kRecordSize)
        return std::nullopt;
    return RecordAt(bytes, 0);
}

ConfigList ReadConfigList(const std::string& path) {
    ConfigList list;
    const auto contents = ReadDatFile(path);
    if (!contents)
        return list;
    list.damage = DamageNote(path, *contents);
    for (const auto& record : contents->records) {
        list.names.push_back(record.Text(CfgField::Name));
        if (record.FlagByte(CfgField::Active) == 1) {
            const int index = record.Integer(CfgField::Index);
            // The list already holds this record's name: an active third record with index 2
            // selects 2, but with index 3 gives -1, even if a fourth record follows. A later
            // active record overrides an earlier one, also with -1.
            list.selected = index >= 0 && std::size_t(index) < list.names.size() ? index : -1;
        }
    }
    return list;
}

// A missing file is made of the record alone. The file is written only where its bytes change.
void WriteRecord(const std::string& path, int p, const TCfgRecord& record, const StreamWriter& writer) {
    UpdateFile(
        path,
        [&](const std::optional<std::string>& old) {
            // For a missing file p is not looked at. WithRecord throws before UpdateFile begins
            // the replacement, so a bad p leaves the file as it was.
            return old ? WithRecord(*old, p, record, path) : Serialize({{record}, {}});
        },
        writer);
}

void SetActiveMarks(const std::string& path, int selected, const StreamWriter& writer) {
    UpdateFile(
        path,
        [&](const std::optional<std::string>& old) -> std::optional<std::string> {
            if (!old)
                return std::nullopt;
            return WithActiveMarks(*old, selected);
        },
        writer);
}

// A file left with no whole record but with the bytes of a cut-short one keeps those bytes.
DeleteResult DeleteRecord(const std::string& path, int p,
                          const std::function<bool(const std::string&)>& remove, const StreamWriter& writer) {
    const auto contents = ReadDatFile(path);
    if (!contents)
        return DeleteResult::NoFile;
    DatContents kept{{}, contents->partialRecord};
    for (const auto& record : contents->records)
        if (record.Integer(CfgField::Index) != p)
            kept.records.push_back(record);
    // A file that was already empty is removed here too.
    if (kept.records.empty() && kept.partialRecord.empty())
        return remove(path) ? DeleteResult::Removed : DeleteResult::RemoveFailed;
    // Runs after the filtering, since the comparison needs the old numbers: deleting 1 from 0, 1,
    // 2 keeps 0 and 2, which become 0 and 1.
    for (std::size_t i = 0; i < kept.records.size(); ++i)
        kept.records[i].SetInteger(CfgField::Index, std::int32_t(i));
    RewriteFile(path, Serialize(kept), writer);
    return DeleteResult::Rewritten;
}

} // namespace store
