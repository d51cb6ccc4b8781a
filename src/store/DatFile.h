// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/CfgRecord.h"
#include "store/ReplaceFile.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace store {

// Every record of the data file in file order; nothing when there is no file. A file whose size is not a
// whole number of records is damaged: reading it throws IoError.
std::optional<std::vector<TCfgRecord>> ReadRecords(const std::string& path);

// Record p; nothing when there is no file or p is at or past its end.
std::optional<TCfgRecord> ReadRecord(const std::string& path, int p);

// The names of the records, and the position that the last record marked active selects: its index
// field, taken when that many names have been read, else no selection (-1).
struct ConfigList {
    std::vector<std::string> names;
    int selected = -1;
};
ConfigList ReadConfigList(const std::string& path);

// Writes record at position p, appending when p is the number of records (an empty file has none); a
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
