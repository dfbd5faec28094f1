/*
 * Turns script text into checked commands and commands back into text. ParseScript cuts the text
 * into lines and hands each to ParseLine, which finds the first word in kShapes, reads the numbers
 * NumbersOf lists for that kind, then a name or text, and last insists that nothing is left over.
 * The helpers report a problem as a returned string, where empty means success.
 * FormatScriptCommand uses kShapes and NumbersOf the other way round, so a new command needs its
 * entry in both as well as its case in the two switches that handle names.
 */
#include "platform/testing/script_parser.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace platform {

namespace {

using Kind = ScriptCommand::Kind;

// A carriage return counts as blank, so files with CRLF line ends read the same as others. The
// newline is absent because ParseScript has already split on it.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Plain decimal numbers only: an optional minus, digits and a fraction; no plus, no exponent, no
// hexadecimal, no "inf" or "nan", no comma, nothing after.
bool IsDecimal(std::string_view t) {
    size_t i = 0;
    if (i < t.size() && t[i] == '-') ++i;
    size_t digits = 0;
    while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
    }
    // Digits on both sides of the point are counted together, so ".25" and "5." pass while "." and
    // "-" fail.
    return digits > 0 && i == t.size();
}

// Escapes just the quote and the backslash, which is what NextText needs to read the text back:
// a"b becomes "a\"b".
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Reads the words of one line; a word starting with a double quote runs to the closing one.
class Words {
public:
    // Keeps a view and no copy, so the line's characters must outlive this object.
    explicit Words(std::string_view line) : line(line) {}

    std::optional<std::string> Next() {
        SkipBlanks();
        if (at >= line.size()) return std::nullopt;
        std::string word;
        while (at < line.size() && !IsBlank(line[at])) word += line[at++];
        return word;
    }
    // A double-quoted text with \" and \\ escapes, or a bare word. Unterminated quotes set `broken`.
    std::optional<std::string> NextText(bool& broken) {
        SkipBlanks();
        if (at >= line.size()) return std::nullopt;
        if (line[at] != '"') return Next();
        std::string text;
        for (++at; at < line.size(); ++at) {
            char c = line[at];
            if (c == '\\' && at + 1 < line.size()) {
                // The character after a backslash is taken as it stands, whatever it is: \" gives
                // a quote and \n gives the letter n.
                text += line[++at];
            } else if (c == '"') {
                ++at;
                if (at < line.size() && !IsBlank(line[at])) break;  // junk glued to the closing quote
                return text;
            } else {
                text += c;
            }
        }
        // Reached when the line ends inside the quotes or junk follows them. The flag tells this
        // apart from a text that is simply absent, which also returns nullopt.
        broken = true;
        return std::nullopt;
    }
    std::string_view Rest() {
        SkipBlanks();
        return line.substr(at);
    }

private:
    void SkipBlanks() {
        while (at < line.size() && IsBlank(line[at])) ++at;
    }
    std::string_view line;
    size_t at = 0;
};

struct Shape {
    const char* word;
    Kind kind;
    // Shown to the script's writer after "expected: " when a word is missing.
    const char* usage;
};
constexpr Shape kShapes[] = {
    {"wait", Kind::Wait, "wait SECONDS"},
    {"tap", Kind::Tap, "tap NAME"},
    {"tap-at", Kind::TapAt, "tap-at X Y"},
    {"swipe", Kind::Swipe, "swipe X1 Y1 X2 Y2 SECONDS"},
    {"hold-at", Kind::HoldAt, "hold-at X Y SECONDS"},
    {"key", Kind::Key, "key back|left|right|up|down|space|enter|tab|shift-tab|0..9"},
    {"axis", Kind::Axis, "axis VALUE SECONDS"},
    {"expect-text", Kind::ExpectText, "expect-text NAME \"TEXT\""},
    {"expect-active", Kind::ExpectActive, "expect-active NAME"},
    {"expect-hidden", Kind::ExpectHidden, "expect-hidden NAME"},
    {"screenshot", Kind::Screenshot, "screenshot FILE"},
    {"quit", Kind::Quit, "quit"},
};

const Shape* ShapeOf(Kind kind) {
    for (const Shape& s : kShapes)
        if (s.kind == kind) return &s;
    return nullptr;
}

// What each number of a command may hold.
enum class Range { Coordinate, Seconds, AxisValue };

struct NumberRule {
    int count = 0;
    // Sized like ScriptCommand::numbers; entries from count onwards are filler and are not read.
    Range ranges[5] = {};
};

// The order of the ranges is the order in which the numbers are written and stored. Kinds without
// numbers get a count of 0, so the loops over them do nothing.
NumberRule NumbersOf(Kind kind) {
    using R = Range;
    switch (kind) {
        case Kind::Wait: return {1, {R::Seconds}};
        case Kind::TapAt: return {2, {R::Coordinate, R::Coordinate}};
        case Kind::Swipe: return {5, {R::Coordinate, R::Coordinate, R::Coordinate, R::Coordinate, R::Seconds}};
        case Kind::HoldAt: return {3, {R::Coordinate, R::Coordinate, R::Seconds}};
        case Kind::Axis: return {2, {R::AxisValue, R::Seconds}};
        default: return {};
    }
}

// The shortest plain decimal that reads back as the same float (scripts take no exponents).
std::string FormatNumber(float value) {
    // Room for the longest case: a sign, 39 digits of the largest float, the point and 60 decimals
    // make 101 characters.
    char buffer[128];
    // Adds decimals until the text reads back exactly: 0.25 is tried as "0", then with one
    // decimal, and stops at "0.25", while 600 stops at once.
    for (int decimals = 0; decimals <= 60; ++decimals) {
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    return buffer;
}

// Empty when the word is a number in range; else what is wrong with it.
std::string ReadNumber(const std::string& word, Range range, float& out) {
    // Must come before strtod, which would itself accept "1e2", "inf" or "0x10" and stop quietly
    // at the comma in "1,5".
    if (!IsDecimal(word)) return Quoted(ShortForMessage(word, 40)) + " is not a number";
    double value = std::strtod(word.c_str(), nullptr);
    std::string shown = ShortForMessage(word, 40);
    // The range is checked on the double, before narrowing. A number with hundreds of digits
    // becomes infinity in strtod and fails here too.
    switch (range) {
        case Range::Seconds:
            if (!(value >= 0 && value <= kScriptMaxSeconds))
                return "seconds must be from 0 to " + FormatNumber(kScriptMaxSeconds) + ", not " + shown;
            break;
        case Range::AxisValue:
            if (!(value >= -1 && value <= 1)) return "the axis runs from -1 to 1, not " + shown;
            break;
        case Range::Coordinate:
            if (!(std::fabs(value) <= kScriptMaxCoordinate))
                return "a position must lie within " + FormatNumber(kScriptMaxCoordinate) + " of the origin, not " + shown;
            break;
    }
    out = static_cast<float>(value);
    return "";
}

// Empty when the line is a good command, filled in; else what is wrong with it.
std::string ParseLine(std::string_view line, ScriptCommand& command) {
    Words words(line);
    // Dereferenced without a check: the caller must pass a line that holds at least one word, as
    // ParseScript does by skipping blank lines.
    std::string word = *words.Next();
    const Shape* shape = nullptr;
    for (const Shape& s : kShapes)
        if (word == s.word) shape = &s;
    if (!shape) return "unknown command " + Quoted(ShortForMessage(word, 40));
    command.kind = shape->kind;
    const std::string expected = std::string("expected: ") + shape->usage;

    NumberRule rule = NumbersOf(shape->kind);
    // Numbers come before names and texts in the commands' syntax. Too few give the usage line, a
    // bad one its own message.
    for (int i = 0; i < rule.count; ++i) {
        auto number = words.Next();
        if (!number) return expected;
        std::string wrong = ReadNumber(*number, rule.ranges[i], command.numbers[i]);
        if (!wrong.empty()) return wrong;
    }
    switch (shape->kind) {
        case Kind::Tap:
        case Kind::ExpectActive:
        case Kind::ExpectHidden:
        case Kind::Screenshot:
        case Kind::ExpectText: {
            auto name = words.Next();
            if (!name) return expected;
            command.name = *name;
            if (shape->kind != Kind::ExpectText) break;
            bool broken = false;
            auto text = words.NextText(broken);
            // Tested before the missing text, since both cases leave the optional empty.
            if (broken) return "the text has no closing quote, or something is glued to it";
            if (!text) return expected;
            command.text = *text;
            break;
        }
        case Kind::Key: {
            auto key = words.Next();
            if (!key) return expected;
            // The name is kept beside the key code because FormatScriptCommand writes the name
            // back.
            command.name = *key;
            if (*key == "back") command.key = KeyCode::Escape;
            else if (*key == "left") command.key = KeyCode::Left;
            else if (*key == "right") command.key = KeyCode::Right;
            else if (*key == "up") command.key = KeyCode::Up;
            else if (*key == "down") command.key = KeyCode::Down;
            else if (*key == "space") command.key = KeyCode::Space;
            else if (*key == "enter") command.key = KeyCode::Return;
            else if (*key == "tab") command.key = KeyCode::Tab;
            else if (*key == "shift-tab") command.key = KeyCode::ShiftTab;
            else if (key->size() == 1 && (*key)[0] >= '0' && (*key)[0] <= '9') command.key = DigitKey((*key)[0] - '0');
            else return expected;
            break;
        }
        default: break;
    }
    // Catches surplus words for all commands in one place, such as "now" in "quit now".
    std::string_view rest = words.Rest();
    if (!rest.empty()) return "unexpected " + Quoted(ShortForMessage(rest, 40)) + " after " + Quoted(shape->usage);
    return "";
}

}  // namespace

// Leaves out line and source, so a command equals its reparsed canonical form. Exact float
// comparison works for that because FormatNumber prints enough decimals.
bool ScriptCommand::operator==(const ScriptCommand& o) const {
    for (int i = 0; i < 5; ++i)
        if (numbers[i] != o.numbers[i]) return false;
    return kind == o.kind && name == o.name && text == o.text && key == o.key;
}

std::string ShortForMessage(std::string_view text, size_t limit) {
    // Whole UTF-8 characters are kept; control characters and any byte that is not part of one (a
    // binary file) become '?', so a message never carries raw bytes to the terminal.
    auto sequenceAt = [&](size_t i) -> size_t {
        const auto c = static_cast<unsigned char>(text[i]);
        // The first byte gives the length of a UTF-8 character: 0xC3 starts two bytes, 0xE2 three.
        // Bytes that cannot start one give 0.
        const size_t length = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
        if (length == 0 || i + length > text.size()) return 0;
        // Each following byte must have 10 as its top two bits.
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
        return length;
    };
    std::string out;
    size_t i = 0;
    while (i < text.size() && i < limit) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const size_t length = sequenceAt(i);
            if (length > 0 && i + length <= limit) {
                out.append(text.substr(i, length));
                i += length;
                continue;
            }
            // With a limit of 40, a two-byte character at offset 39 would end at 41, so the text
            // stops before it.
            if (length > 0) break;  // a character the limit would cut in two
        }
        out += c < 0x20 || c >= 0x7F ? '?' : static_cast<char>(c);
        ++i;
    }
    // The dots come on top of the limit, so the result can be three bytes longer than it.
    if (text.size() > i) out += "...";
    return out;
}

bool ParseScript(std::string_view text, std::vector<ScriptCommand>* commands, ScriptProblem* problem) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, byteOrderMark.size()) == byteOrderMark) text.remove_prefix(byteOrderMark.size());
    commands->clear();
    int number = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Without a newline this is the last line and the rest is used up; otherwise the newline
        // goes as well.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Counted before blank and comment lines are skipped, so the number matches what an editor
        // shows.
        ++number;
        while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
        while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        ScriptCommand command;
        command.line = number;
        command.source = std::string(line);
        std::string wrong = ParseLine(line, command);
        if (!wrong.empty()) {
            *problem = {number, ShortForMessage(line, 120), wrong};
            // The commands read before the bad line stay in the vector, so callers must go by the
            // return value.
            return false;
        }
        commands->push_back(std::move(command));
    }
    return true;
}

std::string FormatScriptCommand(const ScriptCommand& command) {
    const Shape* shape = ShapeOf(command.kind);
    std::string line = shape ? shape->word : "quit";
    NumberRule rule = NumbersOf(command.kind);
    for (int i = 0; i < rule.count; ++i) line.append(" ").append(FormatNumber(command.numbers[i]));
    switch (command.kind) {
        case Kind::Tap:
        case Kind::ExpectActive:
        case Kind::ExpectHidden:
        case Kind::Screenshot:
        case Kind::Key: line.append(" ").append(command.name); break;
        // The text is always quoted, even if it was written as a bare word, so blanks and quotes
        // in it survive reparsing.
        case Kind::ExpectText: line.append(" ").append(command.name).append(" ").append(Quoted(command.text)); break;
        default: break;
    }
    return line;
}

}  // namespace platform
