// The script parser on any text: a rejected script names a line it has and says why in a short line;
// an accepted one holds only runnable numbers, and every command formats to a line that parses back
// to the same command.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/testing/script_parser.h"
#include "tests/fuzz/fuzz_check.h"

using namespace platform;
using Kind = ScriptCommand::Kind;

namespace {
// Zero and the maximum both pass; NaN and infinity do not.
bool Seconds(float s) { return std::isfinite(s) && s >= 0 && s <= kScriptMaxSeconds; }
// The limit applies to the magnitude, so negative coordinates are allowed.
bool Position(float p) { return std::isfinite(p) && std::fabs(p) <= kScriptMaxCoordinate; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    int lines = 1;
    for (char c : text) lines += c == '\n';
    std::vector<ScriptCommand> commands;
    ScriptProblem problem;
    if (!ParseScript(text, &commands, &problem)) {
        FUZZ_CHECK(problem.line >= 1 && problem.line <= lines, "a problem names a line of the script");
        FUZZ_CHECK(!problem.problem.empty(), "a problem says why");
        FUZZ_CHECK(problem.source.size() + problem.problem.size() < 400, "a problem fits a short line");
        for (char c : problem.source + problem.problem)
            FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F, "a message holds no control bytes");
        return 0;
    }
    std::string canonical;
    for (const ScriptCommand& c : commands) {
        const float* n = c.numbers;
        switch (c.kind) {
            case Kind::Wait: FUZZ_CHECK(Seconds(n[0]), "wait is runnable"); break;
            case Kind::TapAt: FUZZ_CHECK(Position(n[0]) && Position(n[1]), "tap-at is runnable"); break;
            case Kind::Swipe:
                // Two points, then a duration in the fifth number.
                FUZZ_CHECK(Position(n[0]) && Position(n[1]) && Position(n[2]) && Position(n[3]) && Seconds(n[4]),
                           "swipe is runnable");
                break;
            case Kind::HoldAt: FUZZ_CHECK(Position(n[0]) && Position(n[1]) && Seconds(n[2]), "hold-at is runnable"); break;
            // NaN fails both comparisons, so the axis value needs no separate finiteness test.
            case Kind::Axis: FUZZ_CHECK(n[0] >= -1 && n[0] <= 1 && Seconds(n[1]), "axis is runnable"); break;
            default: break;
        }
        std::vector<ScriptCommand> again;
        ScriptProblem ignored;
        const std::string line = FormatScriptCommand(c);
        // The size is tested before again[0] is read, so a line that parses to nothing fails the
        // check instead of reading past the end.
        FUZZ_CHECK(ParseScript(line, &again, &ignored) && again.size() == 1 && again[0] == c,
                   "a formatted command parses back to itself");
        canonical += line + "\n";
    }
    std::vector<ScriptCommand> again;
    // Each command has already been compared by itself, so the count is enough here to show that
    // joining the lines loses or splits none. A script without commands gives an empty text, which
    // must parse to none.
    FUZZ_CHECK(ParseScript(canonical, &again, &problem) && again.size() == commands.size(),
               "the formatted script parses back whole");
    return 0;
}
