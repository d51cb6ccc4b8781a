// SPDX-License-Identifier: GPL-3.0-or-later
#include "DatJson.h"

#include "windows/FieldControls.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

using Json = nlohmann::ordered_json;

// The 32-bit limits are held in 64 bits, so that a number outside them can be compared before it
// is narrowed.
constexpr std::int64_t kIntegerMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kIntegerMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kByteMax = 255;
constexpr std::size_t kShownKeyBytes = 40;
constexpr std::size_t kShownReasonBytes = 160;
constexpr const char* kHexDigits = "0123456789ABCDEF";

// The keys are the names of the settings window's controls that show the fields.
std::string KeyOf(const store::CfgFieldPlace& place) {
    // Three fields have their keys spelled here. Both directions go through this function, so a
    // changed key changes what is written and what is accepted together.
    switch (place.field) {
    case store::CfgField::Index:
        return "index";
    case store::CfgField::Active:
        return "active";
    case store::CfgField::Name:
        return "name";
    default:
        return ControlOf(place.field);
    }
}

// Compares the key exactly, case included, with the key of each field; null when no field has it.
const store::CfgFieldPlace* FieldOfKey(const std::string& key) {
    for (const auto& place : store::CfgFields())
        if (KeyOf(place) == key)
            return &place;
    return nullptr;
}

// The bytes that may follow a UTF-8 lead byte: how many, and the range the first of them lies in (the
// others lie in 80 to BF). Nothing for a byte that begins no character.
struct Continuation {
    std::size_t count;
    unsigned char low;
    unsigned char high;
};

// The bytes 80 to C1 and F5 to FF fall through to the end: they are continuation bytes, leads of
// overlong forms or beyond the last character.
std::optional<Continuation> ContinuationOf(unsigned char lead) {
    if (lead < 0x80)
        return Continuation{0, 0, 0};
    if (lead >= 0xC2 && lead <= 0xDF)
        return Continuation{1, 0x80, 0xBF};
    // A first byte below A0 would spell a character that fits in two bytes.
    if (lead == 0xE0)
        return Continuation{2, 0xA0, 0xBF};
    // Must be tested before the range E1 to EF, which includes ED. The upper end 9F keeps out the
    // surrogates, which begin at ED A0.
    if (lead == 0xED)
        return Continuation{2, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF)
        return Continuation{2, 0x80, 0xBF};
    // A first byte below 90 would be an overlong form of a character under U+10000.
    if (lead == 0xF0)
        return Continuation{3, 0x90, 0xBF};
    if (lead >= 0xF1 && lead <= 0xF3)
        return Continuation{3, 0x80, 0xBF};
    if (lead == 0xF4)
        return Continuation{3, 0x80, 0x8F};
    return std::nullopt;
}

// Strict UTF-8, as the JSON writer takes it: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto continuation = ContinuationOf(static_cast<unsigned char>(text[i]));
        // The length is checked before any following byte is read. For "Caf\xE9" the lead E9 wants
        // two more bytes and none is left, so the text is refused.
        if (!continuation || text.size() - i - 1 < continuation->count)
            return false;
        for (std::size_t k = 1; k <= continuation->count; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            // Only the first following byte has a range that depends on the lead.
            if (next < (k == 1 ? continuation->low : 0x80) || next > (k == 1 ? continuation->high : 0xBF))
                return false;
        }
        i += continuation->count + 1;
    }
    return true;
}

std::string ToHex(const std::string& bytes) {
    std::string hex;
    for (const char c : bytes) {
        // A plain char may be signed, and a byte such as E9 would then give a negative index into
        // the digits.
        const auto byte = static_cast<unsigned char>(c);
        hex += kHexDigits[byte >> 4];
        hex += kHexDigits[byte & 0xF];
    }
    return hex;
}

// Takes digits in either case. An odd count or any other character gives nothing, while an empty
// string gives an empty text, which is a valid result.
std::optional<std::string> FromHex(const std::string& hex) {
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return -1;
    };
    if (hex.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = digit(hex[i]);
        const int low = digit(hex[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

// A text as a message shows it: cut short, and with bytes that are no UTF-8 in hexadecimal.
std::string Shown(const std::string& text, std::size_t bytes) {
    const std::string cut = store::CutToWidth(text, bytes, true);
    std::string shown = IsUtf8(cut) ? cut : "";
    // Runs only when the cut text is not UTF-8, as shown then starts empty. ASCII bytes stay as
    // they are and all others become \x and two digits, even those that form a whole character.
    for (std::size_t i = shown.size(); i < cut.size(); ++i)
        shown +=
            static_cast<unsigned char>(cut[i]) < 0x80 ? cut.substr(i, 1) : "\\x" + ToHex(cut.substr(i, 1));
    return cut.size() < text.size() ? shown + "\u2026" : shown;
}

// A key as a message shows it, quoted and escaped.
std::string Quoted(const std::string& key) {
    // dump throws on text that is not UTF-8, so the key has to pass through Shown first.
    return Json(Shown(key, kShownKeyBytes)).dump();
}

// The parser's message without its "[json.exception...]" tag; it may quote a whole long token.
std::string Reason(const nlohmann::json::exception& error) {
    const std::string text = error.what();
    const auto tag = text.find("] ");
    return Shown(tag == std::string::npos ? text : text.substr(tag + 2), kShownReasonBytes);
}

Json FieldToJson(const store::TCfgRecord& record, const store::CfgFieldPlace& place) {
    if (place.kind == store::FieldKind::Integer)
        return record.Integer(place.field);
    if (place.kind == store::FieldKind::Flag) {
        // Only 0 and 1 become false and true. Any other byte, such as 2, is written as a number,
        // so that reading the JSON back restores the same byte.
        const unsigned char byte = record.FlagByte(place.field);
        return byte <= 1 ? Json(byte == 1) : Json(byte);
    }
    const std::string text = record.Text(place.field);
    // A JSON string cannot carry bytes that are not UTF-8, so "Caf\xE9" becomes {"bytes":
    // "436166E9"}.
    return IsUtf8(text) ? Json(text) : Json{{"bytes", ToHex(text)}};
}

// A whole number from low to high; nothing for any other value, a fraction or a string included.
std::optional<std::int64_t> WholeNumber(const Json& value, std::int64_t low, std::int64_t high) {
    // Must come before the integer test, which is true for unsigned numbers too:
    // 18446744073709551615 read as signed would become -1. The low bound is not compared here, so
    // it must not be above 0, and high must not be negative.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return number <= std::uint64_t(high) ? std::optional(std::int64_t(number)) : std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number >= low && number <= high ? std::optional(number) : std::nullopt;
    }
    return std::nullopt;
}

std::string TextOf(const Json& value, const std::string& where) {
    if (value.is_string())
        return value.get<std::string>();
    // The object may hold nothing beside "bytes", so a misspelled or extra key is refused and not
    // ignored.
    if (!value.is_object() || value.size() != 1 || !value.contains("bytes") || !value.at("bytes").is_string())
        throw std::invalid_argument(where + " must be a string or {\"bytes\": \"HEX\"}");
    const auto bytes = FromHex(value.at("bytes").get<std::string>());
    if (!bytes)
        throw std::invalid_argument(where + " must give its bytes as pairs of hexadecimal digits");
    return *bytes;
}

void SetFlagByte(store::TCfgRecord& record, const store::CfgFieldPlace& place, unsigned char byte) {
    // Builds a new record from a changed copy of the raw bytes, which keeps flag values above 1
    // and leaves all other bytes as they were.
    store::TCfgRecord::Bytes bytes = record.RawBytes();
    bytes[std::size_t(place.offset)] = byte;
    record = store::TCfgRecord(bytes);
}

// Each value is checked before the record is changed. The text in where, such as record 2 key
// "name", opens the message of the exception.
void SetField(store::TCfgRecord& record, const store::CfgFieldPlace& place, const Json& value,
              const std::string& where) {
    if (place.kind == store::FieldKind::Integer) {
        const auto number = WholeNumber(value, kIntegerMin, kIntegerMax);
        if (!number)
            throw std::invalid_argument(where + " must be a whole number from " +
                                        std::to_string(kIntegerMin) + " to " + std::to_string(kIntegerMax));
        record.SetInteger(place.field, std::int32_t(*number));
    } else if (place.kind == store::FieldKind::Flag) {
        // A boolean becomes 1 or 0, so true and the number 1 store the same byte.
        const auto byte = value.is_boolean() ? std::optional<std::int64_t>(value.get<bool>())
                                             : WholeNumber(value, 0, kByteMax);
        if (!byte)
            throw std::invalid_argument(where + " must be true, false or a byte value from 0 to " +
                                        std::to_string(kByteMax));
        SetFlagByte(record, place, static_cast<unsigned char>(*byte));
    } else {
        const std::string text = TextOf(value, where);
        // The width counts bytes, not characters: "Crème" in UTF-8 takes 6. A text that fills the
        // field exactly is accepted, and a longer one is refused rather than cut.
        if (text.size() > std::size_t(place.width))
            throw std::invalid_argument(where + " is longer than " + std::to_string(place.width) + " bytes");
        record.SetText(place.field, text);
    }
}

store::TCfgRecord RecordFromJson(const Json& object, const std::string& record) {
    if (!object.is_object())
        throw std::invalid_argument(record + " must be a JSON object");
    // No key is required: a field that the object leaves out keeps the value of a newly made
    // record.
    store::TCfgRecord built;
    for (const auto& [key, value] : object.items()) {
        const store::CfgFieldPlace* place = FieldOfKey(key);
        if (place == nullptr)
            throw std::invalid_argument(record + " has an unknown key " + Quoted(key));
        SetField(built, *place, value, record + " key " + Quoted(key));
    }
    return built;
}

// Positions count from 0, as in the array.
std::string RecordName(std::size_t position) {
    return "record " + std::to_string(position);
}

// Follows the parse, to tell which record a syntax error lies in, and refuses early what no data file
// holds: a top level other than an array, more than kMaxRecords records, and a key given twice in one
// object (the parser would silently keep the last).
class ParseWatch {
public:
    // The parser calls this for each event. Depth is 0 for the top-level value and 1 for a record,
    // at its start as at its end. Exceptions thrown here end the parse at once.
    bool Notice(int depth, Json::parse_event_t event, const Json& parsed) {
        // Named through the alias: clang 14 takes no "using enum" of an alias.
        using Event = Json::parse_event_t;
        const bool starts =
            event == Event::object_start || event == Event::array_start || event == Event::value;
        if (depth == 0 && starts && event != Event::array_start)
            throw std::invalid_argument("the data must be a JSON array of records");
        // The count goes up when a record starts, so records_ - 1 is the position of the current
        // one. The increment stands last in the condition, so that deeper values do not count.
        if (depth == 1 && starts && ++records_ > kMaxRecords)
            throw std::invalid_argument("more than " + std::to_string(kMaxRecords) +
                                        " records: no data file holds that many");
        if (event == Event::object_start || event == Event::array_start)
            ++open_;
        if (event == Event::object_end || event == Event::array_end)
            --open_;
        // Each open object has its own set of keys, so a nested {"bytes": ...} does not clash with
        // the keys of its record.
        if (event == Event::object_start)
            keys_.emplace_back();
        if (event == Event::object_end)
            keys_.pop_back();
        // insert reports false when the key is already there. A key event comes only inside an
        // object, so the stack is not empty.
        if (event == Event::key && !keys_.back().insert(parsed.get<std::string>()).second)
            throw std::invalid_argument(RecordName(records_ - 1) + " has the key " +
                                        Quoted(parsed.get<std::string>()) + " twice");
        // False would make the parser drop the element from its result.
        return true;
    }

    // "record 3: " while inside record 3, "after record 3: " between it and the next.
    std::string Place() const {
        // Also keeps records_ - 1 from wrapping round when the error comes before the first
        // record.
        if (records_ == 0)
            return "";
        return (open_ >= 2 ? "" : "after ") + RecordName(records_ - 1) + ": ";
    }

private:
    std::size_t records_ = 0;
    // Arrays and objects now open: 1 is the top-level array alone, 2 or more is inside a record.
    int open_ = 0;
    std::vector<std::set<std::string>> keys_;
};

Json Parse(const std::string& json) {
    // Declared outside the try and captured by reference, so the handlers can still ask how far
    // the parse came.
    ParseWatch watch;
    try {
        return Json::parse(json, [&watch](int depth, Json::parse_event_t event, const Json& parsed) {
            return watch.Notice(depth, event, parsed);
        });
    } catch (const nlohmann::json::parse_error& error) {
        // parse_error derives from exception, so its handler must come first to give the byte. The
        // other handler takes errors such as a number too large to represent. What Notice throws
        // is of neither type and passes through unchanged.
        throw std::invalid_argument(watch.Place() + "not valid JSON at byte " + std::to_string(error.byte) +
                                    ": " + Reason(error));
    } catch (const nlohmann::json::exception& error) {
        throw std::invalid_argument(watch.Place() + "not valid JSON: " + Reason(error));
    }
}

} // namespace

nlohmann::ordered_json RecordsToJson(const std::vector<store::TCfgRecord>& records) {
    // Made an array explicitly, so that no records give [] and not null.
    Json array = Json::array();
    for (const auto& record : records) {
        Json object = Json::object();
        // The ordered JSON type keeps the order of insertion, so the keys of every record follow
        // the order of the field table.
        for (const auto& place : store::CfgFields())
            object[KeyOf(place)] = FieldToJson(record, place);
        array.push_back(object);
    }
    return array;
}

std::vector<store::TCfgRecord> RecordsFromJson(const std::string& json) {
    // Parse refuses any top level other than an array, so the elements can be taken by position.
    // The first faulty record throws and no partial list is returned. An "index" key is stored as
    // given, without comparing it to the position.
    const Json array = Parse(json);
    std::vector<store::TCfgRecord> records;
    for (std::size_t i = 0; i < array.size(); ++i)
        records.push_back(RecordFromJson(array[i], RecordName(i)));
    return records;
}
