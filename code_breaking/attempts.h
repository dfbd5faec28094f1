#pragma once

#include <cstdint>
#include <string>

namespace code_breaking {

inline constexpr int32_t kStartingAttempts = 5;

enum class GuessOutcome {
    KeepGuessing,
    Completed,      // show the completed panel
    OutOfAttempts,  // show the failure panel
};

// Uses up one of `countNumer` attempts for a judged guess, then decides. Success is judged after
// counting, so a right guess on the last attempt still completes. The count is not held at zero:
// a further wrong guess takes it below and is out of attempts again.
GuessOutcome CountAttempt(int32_t& countNumer, bool completed);

// "Attempts Remaining: " and the count in decimal.
std::string RemainingAttemptsText(int32_t countNumer);

}  // namespace code_breaking
