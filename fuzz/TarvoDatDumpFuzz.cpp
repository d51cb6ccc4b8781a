// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the data file that tarvo-dat dumps: the JSON of its records is always written, and builds
// records that hold every byte with a meaning as the file held it.
#include "DatJson.h"
#include "Require.h"

#include <cstdint>
#include <string>

namespace {

bool SameMeaning(const store::TCfgRecord& a, const store::TCfgRecord& b) {
    for (const auto& place : store::CfgFields()) {
        const bool same =
            place.kind == store::FieldKind::Integer ? a.Integer(place.field) == b.Integer(place.field)
            : place.kind == store::FieldKind::Flag  ? a.FlagByte(place.field) == b.FlagByte(place.field)
                                                    : a.Text(place.field) == b.Text(place.field);
        if (!same)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<store::TCfgRecord> records;
    for (std::size_t at = 0; at + store::TCfgRecord::kSize <= size && records.size() < kMaxRecords;
         at += store::TCfgRecord::kSize) {
        store::TCfgRecord::Bytes raw;
        std::copy(data + at, data + at + store::TCfgRecord::kSize, raw.begin());
        records.emplace_back(raw);
    }
    const std::vector<store::TCfgRecord> built = RecordsFromJson(RecordsToJson(records).dump(2));
    Require(built.size() == records.size(), "the dump builds as many records");
    for (std::size_t i = 0; i < records.size(); ++i)
        Require(SameMeaning(built[i], records[i]), "the dump builds every byte with a meaning");
    return 0;
}
