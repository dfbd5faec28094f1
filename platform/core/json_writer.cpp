/*
 * Turns a JsonValue into text by walking it recursively and appending to one string. JsonText
 * starts the walk at level 0; Write picks the form by kind, calls itself for items and members,
 * and hands texts and keys to WriteString and fractions to WriteFraction. The level serves only
 * the indentation.
 */
#include "platform/core/json_writer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/core/fraction_digits.h"
#include "platform/core/utf8.h"

namespace platform {

namespace {

// U+FFFD in UTF-8, spelled byte by byte: the browser's font cut keeps every character of our text
// literals, and the app never draws this one.
constexpr char kReplacement[] = {'\xEF', '\xBF', '\xBD', '\0'};

void WriteString(std::string& out, const std::string& s) {
    out += '"';
    for (size_t i = 0; i < s.size();) {
        const Utf8Run run = Utf8At(s, i);
        if (!run.whole) {
            // One replacement for the bytes that fitted; the byte that broke the run is read again.
            out += kReplacement;
            // The loop relies on a broken run counting at least one byte; a length of zero would
            // never move on.
            i += run.length;
            continue;
        }
        // Longer characters are copied unchanged, so only single bytes reach the switch below.
        if (run.length > 1) {
            out.append(s, i, run.length);
            i += run.length;
            continue;
        }
        const char c = s[i++];
        switch (c) {
            case '\b': out += "\\b"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\f': out += "\\f"; break;
            case '\r': out += "\\r"; break;
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void WriteFraction(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // The sign bit is tested instead of `value < 0` so that negative zero keeps its minus and
    // comes out as "-0.0".
    if (std::signbit(value)) {
        out += '-';
        value = -value;
    }
    if (value == 0) {
        out += "0.0";
        return;
    }
    char buffer[20];
    int exponent = 0;
    const int count = FractionDigits(value, buffer, exponent);
    const std::string digits(buffer, static_cast<size_t>(count));
    // value = 0.digits * 10^point
    const int point = count + exponent;
    const auto zeros = [&out](int n) { out.append(static_cast<size_t>(n), '0'); };
    // The digits end at or before the decimal point: for 1e14 the digit 1 has point 15 and gets 14
    // zeros, then ".0". 1e15 has point 16 and takes the exponent form.
    if (count <= point && point <= 15) {
        out += digits;
        zeros(point - count);
        out += ".0";
    } else if (0 < point && point <= 15) {
        out.append(digits, 0, static_cast<size_t>(point));
        out += '.';
        out.append(digits, static_cast<size_t>(point));
    } else if (-4 < point && point <= 0) {
        // For 0.0001 the digit 1 has point -3, which puts three zeros after "0.".
        out += "0.";
        zeros(-point);
        out += digits;
    } else {
        out += digits[0];
        if (count > 1) {
            out += '.';
            out.append(digits, 1);
        }
        char tail[16];
        // One digit stands before the decimal point here, so the exponent is point - 1: 1.5e-5 has
        // point -4 and ends in "e-05", padded to two digits.
        std::snprintf(tail, sizeof tail, "e%c%02d", point - 1 < 0 ? '-' : '+', std::abs(point - 1));
        out += tail;
    }
}

void Write(std::string& out, const JsonValue& value, bool indented, int level) {
    const auto newline = [&](int at) {
        if (!indented) return;
        out += '\n';
        out.append(static_cast<size_t>(2 * at), ' ');
    };
    switch (value.GetKind()) {
        case JsonValue::Kind::Null: out += "null"; break;
        case JsonValue::Kind::Bool: out += value.Flag() ? "true" : "false"; break;
        case JsonValue::Kind::Signed: out += std::to_string(value.Int()); break;
        case JsonValue::Kind::Unsigned: out += std::to_string(value.Unsigned()); break;
        case JsonValue::Kind::Fraction: WriteFraction(out, value.Number()); break;
        case JsonValue::Kind::Text: WriteString(out, value.Text()); break;
        case JsonValue::Kind::List: {
            if (value.GetItems().empty()) {
                out += "[]";
                break;
            }
            out += '[';
            const char* separator = "";
            // The separator starts empty and goes out before the line break, so a comma ends the
            // line of the item before and none follows the last.
            for (const JsonValue& item : value.GetItems()) {
                out += separator;
                separator = ",";
                newline(level + 1);
                Write(out, item, indented, level + 1);
            }
            newline(level);
            out += ']';
            break;
        }
        case JsonValue::Kind::Object: {
            if (value.GetMembers().empty()) {
                out += "{}";
                break;
            }
            out += '{';
            const char* separator = "";
            for (const auto& [key, member] : value.GetMembers()) {
                out += separator;
                separator = ",";
                newline(level + 1);
                WriteString(out, key);
                out += indented ? ": " : ":";
                Write(out, member, indented, level + 1);
            }
            newline(level);
            out += '}';
            break;
        }
    }
}

}  // namespace

std::string JsonText(const JsonValue& value, bool indented) {
    std::string out;
    Write(out, value, indented, 0);
    return out;
}

}  // namespace platform
