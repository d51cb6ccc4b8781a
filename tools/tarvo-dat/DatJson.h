// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/CfgRecord.h"

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Far more records than the program keeps, and few enough that no input strains the memory.
inline constexpr std::size_t kMaxRecords = 256;

// Records as JSON: one object per record with "index", "active", "name" and one key per option field,
// named after the control that shows it. A flag is true or false, or the number of its byte when that is
// neither 0 nor 1. A text is a string when it is valid UTF-8, else {"bytes": "HEX"}, its bytes in
// hexadecimal. The bytes after a text and the pad bytes are left out.
nlohmann::ordered_json RecordsToJson(const std::vector<store::TCfgRecord>& records);

// The records that JSON text of that form describes; keys left out, the bytes after a text and the pad
// bytes are zero. Throws std::invalid_argument naming the record and the key that are wrong: a syntax
// error, a key given twice, a number outside its field's range, a text longer than its field, more than
// kMaxRecords records.
std::vector<store::TCfgRecord> RecordsFromJson(const std::string& json);
