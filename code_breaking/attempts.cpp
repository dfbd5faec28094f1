/*
 * Charges a guess to a counter the caller owns, turns the result into an outcome and formats the
 * counter for display.
 */
#include "code_breaking/attempts.h"

namespace code_breaking {

GuessOutcome CountAttempt(int32_t& countNumer, bool completed) {
    countNumer -= 1;
    if (completed) return GuessOutcome::Completed;
    if (countNumer <= 0) return GuessOutcome::OutOfAttempts;
    return GuessOutcome::KeepGuessing;
}

std::string RemainingAttemptsText(int32_t countNumer) { return "Attempts Remaining: " + std::to_string(countNumer); }

}  // namespace code_breaking
