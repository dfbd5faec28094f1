#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/input.h"

namespace platform {

// One checked line of an input script. Positions are canvas units, durations seconds.
struct ScriptCommand {
    enum class Kind { Wait, Tap, TapAt, Swipe, HoldAt, Key, Axis, ExpectText, ExpectActive, ExpectHidden, Screenshot, Quit };
    Kind kind = Kind::Quit;
    int line = 0;            // counted from 1
    std::string source;      // the line as written, without surrounding blanks
    float numbers[5] = {};   // in the order written: X Y [X2 Y2] SECONDS, or VALUE SECONDS
    std::string name;        // the control, key or file named
    std::string text;        // the expected text
    KeyCode key = KeyCode::Escape;
    bool operator==(const ScriptCommand& other) const;
};

// Durations past this are typing mistakes: ten minutes of frames already takes a while to step.
inline constexpr float kScriptMaxSeconds = 600;
// Positions far outside any canvas are mistakes too (and keep the pointer arithmetic in range).
inline constexpr float kScriptMaxCoordinate = 100000;

struct ScriptProblem {
    int line = 0;
    std::string source;   // shortened for messages
    std::string problem;
};

// Checks every line before any runs: on the first bad one gives false and says where and why.
// Blank lines and lines starting with # are skipped; a leading UTF-8 byte-order mark is ignored.
bool ParseScript(std::string_view text, std::vector<ScriptCommand>* commands, ScriptProblem* problem);

// A canonical line for the command, which parses back to the same command.
std::string FormatScriptCommand(const ScriptCommand& command);

// A text fit for a one-line message: control bytes shown as '?', cut after limit bytes with "...".
std::string ShortForMessage(std::string_view text, size_t limit = 80);

}  // namespace platform
