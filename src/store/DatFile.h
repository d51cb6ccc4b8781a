// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/CfgRecord.h"
#include "store/RewriteFile.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace store {

// The data file as it stands: its whole records in file order and, when its size is not a whole number of
// records, the bytes of the cut-short record at its end. The whole records are used as they are; every
// rewrite keeps the cut-short bytes, unchanged, at the end of the file.
struct DatContents {
    std::vector<TCfgRecord> records;
    std::string partialRecord;
};
// Nothing when there is no file.
std::optional<DatContents> ReadDatFile(const std::string& path);

// Every whole record of the data file in file order; nothing when there is no file.
std::optional<std::vector<TCfgRecord>> ReadRecords(const std::string& path);

// Record p; nothing when there is no file or p is at or past its last whole record.
std::optional<TCfgRecord> ReadRecord(const std::string& path, int p);

// The names of the whole records, and the position that the last record marked active selects: its index
// field, taken when that many names have been read, else no selection (-1). damage tells of a cut-short
// record at the end of the file, naming the file; it is empty for a whole file.
struct ConfigList {
    std::vector<std::string> names;
    int selected = -1;
    std::string damage;
};
ConfigList ReadConfigList(const std::string& path);

// Writes record at position p, appending when p is the number of whole records (an empty file has none); a
// missing file is created with the record as its only one.
void WriteRecord(const std::string& path, int p, const TCfgRecord& record,
                 const StreamWriter& writer = WriteAll);

// Marks active the records whose index field is selected and clears every other mark; nothing else
// changes. Does nothing when there is no file.
void SetActiveMarks(const std::string& path, int selected, const StreamWriter& writer = WriteAll);

enum class DeleteResult { NoFile, Rewritten, Removed, RemoveFailed };

// Drops the records whose index field is p and renumbers the rest 0, 1, ...; a file left with no record is
// deleted. Nothing is written when there is no file.
DeleteResult DeleteRecord(const std::string& path, int p,
                          const std::function<bool(const std::string&)>& remove,
                          const StreamWriter& writer = WriteAll);

} // namespace store
