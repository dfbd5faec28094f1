/*
 * Parses a JSON text into a JsonValue by recursive descent. ReadJson runs a one-use Reader whose
 * cursor moves forward through the text: Value looks at the next character and hands over to
 * Container, String, Number or Word, and Container calls Value again for its members. A false
 * return from one of these ends the whole read, so nothing is rewound or repaired on failure. Read
 * then tells too deep nesting from other errors and rejects anything left after the first value.
 */
#include "platform/core/json_reader.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/core/utf8.h"

namespace platform {

namespace {

class Reader {
public:
    Reader(std::string_view text, int maxNesting) : text(text), maxNesting(maxNesting) {}

    JsonRead Read() {
        JsonRead read;
        // A byte order mark is taken whole or not at all.
        if (!text.empty() && Byte(0) == 0xEF) {
            if (text.size() < 3 || Byte(1) != 0xBB || Byte(2) != 0xBF) return read;
            at = 3;
        }
        if (!Value(read.value)) {
            read.status = tooDeep ? JsonRead::Status::TooDeep : JsonRead::Status::Corrupt;
            return read;
        }
        SkipSpace();
        // The value stays filled in even when trailing text makes the read corrupt, so the status
        // has to be checked first.
        read.status = AtEnd() ? JsonRead::Status::Ok : JsonRead::Status::Corrupt;
        return read;
    }

private:
    // Unsigned, so that bytes from 0x80 up compare as 128 to 255 and not as negative chars.
    unsigned Byte(size_t i) const { return static_cast<unsigned char>(text[i]); }
    // The text ends at its last byte or at a zero byte between tokens.
    bool AtEnd() const { return at >= text.size() || text[at] == '\0'; }
    void SkipSpace() {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
    }
    bool Take(char c) {
        SkipSpace();
        if (AtEnd() || text[at] != c) return false;
        ++at;
        return true;
    }
    // Does not look at what follows the word: the x in "truex" is refused by the caller, which
    // expects a comma, a closing bracket or the end.
    bool Word(std::string_view word) {
        if (text.substr(at, word.size()) != word) return false;
        at += word.size();
        return true;
    }

    bool Value(JsonValue& into) {
        SkipSpace();
        if (AtEnd()) return false;
        switch (text[at]) {
            case '{': return Container(into, true);
            case '[': return Container(into, false);
            case '"': {
                std::string value;
                if (!String(value)) return false;
                into = JsonValue(std::move(value));
                return true;
            }
            case 't': return Word("true") && (into = JsonValue(true), true);
            case 'f': return Word("false") && (into = JsonValue(false), true);
            case 'n': return Word("null") && (into = JsonValue(), true);
            default: return Number(into);
        }
    }

    bool Container(JsonValue& into, bool object) {
        // The limit bounds the recursion between Value and Container. With maxNesting 1, [7] is
        // read and [[7]] sets tooDeep. depth is not restored on a failure, as the read ends there.
        if (++depth > maxNesting) {
            tooDeep = true;
            return false;
        }
        ++at;
        into = object ? JsonValue::Object() : JsonValue::List();
        const char close = object ? '}' : ']';
        // The empty container is handled apart, since after a comma another item must follow: in
        // [1,] the bracket reaches Number, which refuses it.
        if (!Take(close)) {
            do {
                if (object) {
                    std::string key;
                    SkipSpace();
                    if (AtEnd() || text[at] != '"' || !String(key) || !Take(':')) return false;
                    // A repeated key keeps its last value.
                    if (!Value(into[key])) return false;
                } else {
                    JsonValue item;
                    if (!Value(item)) return false;
                    into.Append(std::move(item));
                }
            } while (Take(','));
            if (!Take(close)) return false;
        }
        --depth;
        return true;
    }

    bool Number(JsonValue& into) {
        const size_t start = at;
        const bool negative = at < text.size() && text[at] == '-';
        if (negative) ++at;
        const auto digits = [this] {
            const size_t from = at;
            while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
            return at > from;
        };
        // A leading zero stands alone: 01 is read as 0, and the leftover 1 then makes the caller
        // fail.
        if (at < text.size() && text[at] == '0') ++at;
        else if (!digits()) return false;
        bool whole = true;
        if (at < text.size() && text[at] == '.') {
            ++at;
            if (!digits()) return false;
            whole = false;
        }
        if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
            ++at;
            if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
            if (!digits()) return false;
            whole = false;
        }
        // The strto functions need a terminated string, which a view into the text does not give.
        const std::string token(text.substr(start, at - start));
        if (whole) {
            // Those functions set errno on overflow but do not clear it. An integer beyond 64 bits
            // falls through to a double, so 18446744073709551616 is kept as about 1.8e19.
            errno = 0;
            if (negative) {
                const long long value = std::strtoll(token.c_str(), nullptr, 10);
                if (errno == 0) return into = JsonValue(static_cast<int64_t>(value)), true;
            } else {
                const unsigned long long value = std::strtoull(token.c_str(), nullptr, 10);
                if (errno == 0) return into = JsonValue(static_cast<uint64_t>(value)), true;
            }
        }
        const double value = std::strtod(token.c_str(), nullptr);
        // 1e999 overflows to infinity and is refused.
        if (!std::isfinite(value)) return false;
        into = JsonValue(value);
        return true;
    }

    // Four hex digits after "\u"; -1 when they are not.
    int Hex4() {
        // The cursor is at most text.size() here, so the subtraction does not wrap.
        if (text.size() - at < 4) return -1;
        int value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text[at++];
            const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (digit < 0) return -1;
            value = value * 16 + digit;
        }
        return value;
    }

    // Escape has already joined or refused surrogates. U+00E9 takes the two-byte branch: 0xC0 | 3
    // gives 0xC3 and 0x80 | 0x29 gives 0xA9.
    static void AppendUtf8(std::string& out, unsigned codepoint) {
        if (codepoint < 0x80) {
            out += static_cast<char>(codepoint);
        } else if (codepoint < 0x800) {
            out += static_cast<char>(0xC0 | (codepoint >> 6));
            out += static_cast<char>(0x80 | (codepoint & 0x3F));
        } else if (codepoint < 0x10000) {
            out += static_cast<char>(0xE0 | (codepoint >> 12));
            out += static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (codepoint & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (codepoint >> 18));
            out += static_cast<char>(0x80 | ((codepoint >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (codepoint & 0x3F));
        }
    }

    bool Escape(std::string& out) {
        if (at >= text.size()) return false;
        const char c = text[at++];
        switch (c) {
            case '"': case '\\': case '/': out += c; return true;
            case 'b': out += '\b'; return true;
            case 'f': out += '\f'; return true;
            case 'n': out += '\n'; return true;
            case 'r': out += '\r'; return true;
            case 't': out += '\t'; return true;
            case 'u': break;
            default: return false;
        }
        int codepoint = Hex4();
        // A low surrogate with no high one before it names no character.
        if (codepoint < 0 || (codepoint >= 0xDC00 && codepoint <= 0xDFFF)) return false;
        if (codepoint >= 0xD800 && codepoint <= 0xDBFF) {
            // A high surrogate needs its low one right after it.
            if (!Word("\\u")) return false;
            const int low = Hex4();
            // This also catches the -1 of bad hex digits.
            if (low < 0xDC00 || low > 0xDFFF) return false;
            // D83D followed by DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            codepoint = 0x10000 + ((codepoint - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, static_cast<unsigned>(codepoint));
        return true;
    }

    // Expects the cursor on the opening quote and appends to out, so callers pass an empty string.
    // Running out of text before the closing quote is a failure.
    bool String(std::string& out) {
        ++at;  // the opening quote
        while (at < text.size()) {
            const unsigned c = Byte(at);
            if (c == '"') {
                ++at;
                return true;
            }
            if (c == '\\') {
                ++at;
                if (!Escape(out)) return false;
            } else if (c < 0x20) {
                return false;  // control characters must be escaped
            } else if (c < 0x80) {
                out += static_cast<char>(c);
                ++at;
            } else {
                // Bytes from 0x80 up are copied unchanged, one sequence at a time, and a sequence
                // that is not whole fails the read.
                const Utf8Run run = Utf8At(text, at);
                if (!run.whole) return false;
                out.append(text.substr(at, run.length));
                at += run.length;
            }
        }
        return false;
    }

    // A view only: the caller's text has to stay alive while the Reader works.
    std::string_view text;
    int maxNesting;
    size_t at = 0;
    int depth = 0;
    bool tooDeep = false;
};

}  // namespace

JsonRead ReadJson(std::string_view text, int maxNesting) { return Reader(text, maxNesting).Read(); }

}  // namespace platform
