#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// One JSON value: what the stored files hold and what the statistics hand to their panels. Objects
// keep their keys in sorted order, so a value writes the same text however it was built. Whole
// numbers keep whether they were written with a minus sign (Signed) or not (Unsigned); the two
// compare by value.
class JsonValue {
public:
    enum class Kind { Null, Bool, Signed, Unsigned, Fraction, Text, List, Object };
    using Members = std::map<std::string, JsonValue>;
    using Items = std::vector<JsonValue>;

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool value) : kind(Kind::Bool), flag(value) {}
    JsonValue(int value) : JsonValue(static_cast<int64_t>(value)) {}
    JsonValue(int64_t value) : kind(Kind::Signed), whole(value) {}
    JsonValue(uint64_t value) : kind(Kind::Unsigned), whole(static_cast<int64_t>(value)) {}
    JsonValue(double value) : kind(Kind::Fraction), fraction(value) {}
    JsonValue(std::string value) : kind(Kind::Text), text(std::move(value)) {}
    JsonValue(const char* value) : JsonValue(std::string(value)) {}
    JsonValue(const std::vector<int32_t>& values);

    static JsonValue Object(std::initializer_list<std::pair<const std::string, JsonValue>> members = {});
    static JsonValue List(std::initializer_list<JsonValue> items = {});

    Kind GetKind() const { return kind; }
    bool IsObject() const { return kind == Kind::Object; }
    bool IsList() const { return kind == Kind::List; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsWhole() const { return kind == Kind::Signed || kind == Kind::Unsigned; }

    // The value as a number (a whole number or a fraction); `fallback` for any other kind.
    int64_t Int(int64_t fallback = 0) const;
    uint64_t Unsigned() const { return static_cast<uint64_t>(whole); }
    double Number(double fallback = 0) const;
    const std::string& Text() const { return text; }
    bool Flag() const { return flag; }

    // Members by key: a missing key (or a value that is no object) reads as null.
    bool Contains(const std::string& key) const;
    const JsonValue& operator[](const std::string& key) const;
    // Adds the member when missing; a null value becomes an empty object first.
    JsonValue& operator[](const std::string& key);
    const Members& GetMembers() const { return members; }
    // Items of a list (none for any other kind).
    const Items& GetItems() const { return items; }
    const JsonValue& operator[](size_t index) const { return items[index]; }
    size_t Size() const { return kind == Kind::Object ? members.size() : items.size(); }
    void Append(JsonValue item) { items.push_back(std::move(item)); }

    bool operator==(const JsonValue& other) const;

private:
    Kind kind = Kind::Null;
    union {
        int64_t whole = 0;
        double fraction;
        bool flag;
    };
    std::string text;
    Items items;
    Members members;
};

// The compact text, for test failures.
std::ostream& operator<<(std::ostream& out, const JsonValue& value);

}  // namespace platform
