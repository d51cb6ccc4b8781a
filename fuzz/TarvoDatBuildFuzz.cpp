// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the JSON that tarvo-dat builds a data file from: refused with a message, or records that
// dump to JSON which builds the very same records again.
#include "DatJson.h"
#include "Require.h"

#include <cstdint>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<store::TCfgRecord> records;
    try {
        records = RecordsFromJson(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::invalid_argument&) {
        return 0;
    }
    Require(records.size() <= kMaxRecords, "no more records than a data file may hold");
    const std::vector<store::TCfgRecord> again = RecordsFromJson(RecordsToJson(records).dump(2));
    Require(again.size() == records.size(), "the dump builds as many records");
    for (std::size_t i = 0; i < records.size(); ++i)
        Require(again[i].RawBytes() == records[i].RawBytes(), "the dump builds the very same bytes");
    return 0;
}
