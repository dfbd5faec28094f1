#include <gtest/gtest.h>

#include <string>

#include "platform/core/json_reader.h"
#include "platform/core/json_writer.h"

using namespace platform;

namespace {

constexpr int kNesting = 4;

// What a text reads as: its compact text again, or "refused" / "too deep".
std::string ReadBack(const std::string& text) {
    const JsonRead read = ReadJson(text, kNesting);
    if (read.status == JsonRead::Status::TooDeep) return "too deep";
    if (read.status == JsonRead::Status::Corrupt) return "refused";
    return JsonText(read.value, false);
}

TEST(JsonReader, TakesWhatTheStoredFilesHoldAndRefusesTheRest) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"\xEF\xBB\xBF{\"a\": 1}", "{\"a\":1}"},
        {"\xEF\xBB{\"a\": 1}", "refused"},
        {" \xEF\xBB\xBF{}", "refused"},
        {"{\"b\": [], \"a\": {}, \"c\": [true, false, null]}", "{\"a\":{},\"b\":[],\"c\":[true,false,null]}"},
        {"{\"a\": 1, \"a\": 2}", "{\"a\":2}"},
        {" [1, 2]\r\n\t", "[1,2]"},
        {"\"text\"", "\"text\""},
        {"", "refused"},
        {"{\"a\": 1} x", "refused"},
        {"{\"a\": [1, 2,]}", "refused"},
        {"{\"a\": 1,}", "refused"},
        {"{\"a\" 1}", "refused"},
        {"{1: 2}", "refused"},
        {"{\"a\": tru}", "refused"},
        // Numbers: whole ones as written while 64 bits hold them, fractions as the fewest digits.
        {"[-0, 1E2, 9223372036854775808, 18446744073709551615]", "[0,100.0,9223372036854775808,18446744073709551615]"},
        {"[18446744073709551616, -9223372036854775809, 1e-400]", "[1.8446744073709552e+19,-9.223372036854776e+18,0.0]"},
        {"[01]", "refused"},
        {"[1.]", "refused"},
        {"[-]", "refused"},
        {"[.5]", "refused"},
        {"[1e400]", "refused"},
        // Texts: escapes decoded, UTF-8 checked.
        {R"(["\u00e9\ud83d\ude00", "\/\b\f\n\r\t\"\\\u0001"])", "[\"\xC3\xA9\xF0\x9F\x98\x80\",\"/\\b\\f\\n\\r\\t\\\"\\\\\\u0001\"]"},
        {R"(["\ud83d"])", "refused"},
        {R"(["\ude00"])", "refused"},
        {R"(["\ud83dx"])", "refused"},
        {R"(["\u12"])", "refused"},
        {R"(["\q"])", "refused"},
        {"[\"tab\tin\"]", "refused"},
        {"[\"\xC0\x80\"]", "refused"},      // an overlong form
        {"[\"\xED\xA0\x80\"]", "refused"},  // a surrogate
        {"[\"\xF4\x90\x80\x80\"]", "refused"},
        {"[\"\xE2\x82\"]", "refused"},
        // Nesting: the outermost counts as one.
        {"[[[[1]]]]", "[[[[1]]]]"},
        {"[[[[[1]]]]]", "too deep"},
        {"[1, [[[{}], []]]]", "too deep"},
        {"[[[[1]]]] [", "refused"},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadBack(c.text), c.expected) << c.text;
    // A zero byte ends the text where a token may start, and nowhere else.
    EXPECT_EQ(ReadBack(std::string("{\"a\": 1}\0 trailing", 18)), "{\"a\":1}");
    EXPECT_EQ(ReadBack(std::string("{\"a\": \0 1}", 10)), "refused");
    EXPECT_EQ(ReadBack(std::string("[\"a\0\"]", 6)), "refused");
    EXPECT_EQ(ReadBack(R"(["\u0000"])"), std::string("[\"\\u0000\"]"));
}

TEST(JsonWriter, WritesFractionsInOneForm) {
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {0.1, "0.1"},
        {100.0, "100.0"},
        {1e14, "100000000000000.0"},
        {1e15, "1e+15"},
        {123456789012345.6, "123456789012345.6"},
        {0.0001, "0.0001"},
        {1.5e-5, "1.5e-05"},
        {-0.0, "-0.0"},
        {12.25, "12.25"},
        {0.30000000000000004, "0.30000000000000004"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {9007199254740993.0, "9.007199254740992e+15"},
        // Not the fewest digits ("784.122301196715" reads back too), but those the files were written with.
        {784.1223011967149, "784.1223011967149"},
        {1.0 / 0.0, "null"},
    };
    for (const Case& c : cases) EXPECT_EQ(JsonText(JsonValue(c.value), false), c.expected) << c.expected;
}

TEST(JsonWriter, ReplacesEachBrokenRunOfBytesOnce) {
    // A lead byte and the continuations that fitted go as one; the byte that broke the run is read again.
    const std::string broken = "a\xC3(b\xE0\x80z\xED\xA0\x80y\xF0\x9F\x98\xFF\xE2\x82";
    const std::string r = "\xEF\xBF\xBD";
    EXPECT_EQ(JsonText(JsonValue(broken), false), "\"a" + r + "(b" + r + r + "z" + r + r + r + "y" + r + r + r + "\"");
    EXPECT_EQ(JsonText(JsonValue("caf\xC3\xA9\x7F\x1F"), false), "\"caf\xC3\xA9\x7F\\u001f\"");
}

TEST(JsonWriter, IndentsEachMemberAndItemOnALineOfItsOwn) {
    const JsonValue value = ReadJson(R"({"z": [1, {"x": 2}], "e": [], "o": {}, "s": "a", "n": {"m": [[]]}})", kNesting).value;
    EXPECT_EQ(JsonText(value, true), R"({
  "e": [],
  "n": {
    "m": [
      []
    ]
  },
  "o": {},
  "s": "a",
  "z": [
    1,
    {
      "x": 2
    }
  ]
})");
}

}  // namespace
