#include "DatJson.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace {

std::string KeyOf(const CfgFieldSpec& spec) {
    switch (spec.field) {
    case CfgField::Index:
        return "index";
    case CfgField::Active:
        return "active";
    case CfgField::Name:
        return "name";
    default:
        return spec.control;
    }
}

const CfgFieldSpec* SpecOfKey(const std::string& key) {
    for (const auto& spec : CfgFields())
        if (KeyOf(spec) == key)
            return &spec;
    return nullptr;
}

void SetField(TCfgRecord& record, const CfgFieldSpec& spec, const nlohmann::ordered_json& value, const std::string& where) {
    switch (spec.kind) {
    case FieldKind::Integer:
        if (!value.is_number_integer() || value.get<long long>() < std::numeric_limits<std::int32_t>::min() ||
            value.get<long long>() > std::numeric_limits<std::int32_t>::max())
            throw std::invalid_argument(where + " must be a 32-bit integer");
        record.SetInteger(spec.field, value.get<std::int32_t>());
        return;
    case FieldKind::Flag:
        if (!value.is_boolean())
            throw std::invalid_argument(where + " must be true or false");
        record.SetFlag(spec.field, value.get<bool>());
        return;
    case FieldKind::Text:
        if (!value.is_string())
            throw std::invalid_argument(where + " must be a string");
        if (value.get<std::string>().size() > std::size_t(spec.width))
            throw std::invalid_argument(where + " is longer than " + std::to_string(spec.width) + " bytes");
        record.SetText(spec.field, value.get<std::string>());
        return;
    }
}

} // namespace

nlohmann::ordered_json RecordsToJson(const std::vector<TCfgRecord>& records) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& record : records) {
        nlohmann::ordered_json object;
        for (const auto& spec : CfgFields()) {
            if (spec.kind == FieldKind::Integer)
                object[KeyOf(spec)] = record.Integer(spec.field);
            else if (spec.kind == FieldKind::Flag)
                object[KeyOf(spec)] = record.Flag(spec.field);
            else
                object[KeyOf(spec)] = record.Text(spec.field);
        }
        array.push_back(object);
    }
    return array;
}

std::vector<TCfgRecord> RecordsFromJson(const nlohmann::ordered_json& array) {
    if (!array.is_array())
        throw std::invalid_argument("the data must be a JSON array of records");
    std::vector<TCfgRecord> records;
    for (std::size_t i = 0; i < array.size(); ++i) {
        const std::string record = "record " + std::to_string(i);
        if (!array[i].is_object())
            throw std::invalid_argument(record + " must be a JSON object");
        TCfgRecord built;
        for (const auto& [key, value] : array[i].items()) {
            const CfgFieldSpec* spec = SpecOfKey(key);
            if (spec == nullptr)
                throw std::invalid_argument(record + " has an unknown key \"" + key + "\"");
            SetField(built, *spec, value, record + " key \"" + key + "\"");
        }
        records.push_back(built);
    }
    return records;
}
