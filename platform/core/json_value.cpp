/*
 * Builds JSON values, reads them as numbers or members, and compares them. The kind decides which
 * member of the union holds the value, so the number readers and the comparison check it before
 * they touch `whole`, `fraction` or `flag`. A read that finds nothing gives the fallback or a null
 * value.
 */
#include "platform/core/json_value.h"

#include <ostream>

#include "platform/core/json_writer.h"

namespace platform {

JsonValue::JsonValue(const std::vector<int32_t>& values) : kind(Kind::List) {
    items.reserve(values.size());
    for (int32_t value : values) items.emplace_back(value);
}

JsonValue JsonValue::Object(std::initializer_list<std::pair<const std::string, JsonValue>> members) {
    JsonValue object;
    object.kind = Kind::Object;
    object.members = members;
    return object;
}

JsonValue JsonValue::List(std::initializer_list<JsonValue> items) {
    JsonValue list;
    list.kind = Kind::List;
    list.items = items;
    return list;
}

int64_t JsonValue::Int(int64_t fallback) const {
    if (IsWhole()) return whole;
    // The cast cuts toward zero: 2.9 reads as 2 and -2.9 as -2.
    if (kind == Kind::Fraction) return static_cast<int64_t>(fraction);
    return fallback;
}

double JsonValue::Number(double fallback) const {
    if (kind == Kind::Signed) return static_cast<double>(whole);
    // Goes through Unsigned() because `whole` holds the bits as signed: 18446744073709551615 would
    // otherwise come out as -1.
    if (kind == Kind::Unsigned) return static_cast<double>(Unsigned());
    if (kind == Kind::Fraction) return fraction;
    return fallback;
}

bool JsonValue::Contains(const std::string& key) const { return members.count(key) > 0; }

const JsonValue& JsonValue::operator[](const std::string& key) const {
    // One shared null serves each miss, so the returned reference stays valid and lookups can be
    // chained through missing keys.
    static const JsonValue none{};
    auto found = members.find(key);
    return found == members.end() ? none : found->second;
}

JsonValue& JsonValue::operator[](const std::string& key) {
    if (kind == Kind::Null) kind = Kind::Object;
    return members[key];
}

bool JsonValue::operator==(const JsonValue& other) const {
    if (IsWhole() && other.IsWhole()) {
        // A negative Signed value is never equal to an Unsigned one, however its bits read.
        if (kind != other.kind && (whole < 0 || other.whole < 0)) return false;
        return whole == other.whole;
    }
    // A whole number never equals a fraction, so 1 and 1.0 differ.
    if (kind != other.kind) return false;
    switch (kind) {
        case Kind::Null: return true;
        case Kind::Bool: return flag == other.flag;
        case Kind::Fraction: return fraction == other.fraction;
        case Kind::Text: return text == other.text;
        case Kind::List: return items == other.items;
        case Kind::Object: return members == other.members;
        default: return false;
    }
}

std::ostream& operator<<(std::ostream& out, const JsonValue& value) { return out << JsonText(value, false); }

}  // namespace platform
