#pragma once

#include "store/CfgRecord.h"

#include <nlohmann/json.hpp>
#include <vector>

// Records as JSON: one object per record with "index", "active", "name" and one key per option field,
// named after the control that shows it.
nlohmann::ordered_json RecordsToJson(const std::vector<TCfgRecord>& records);

// The records an array of such objects describes; keys left out are zero bytes. Throws
// std::invalid_argument naming the record and key that are wrong.
std::vector<TCfgRecord> RecordsFromJson(const nlohmann::ordered_json& array);
