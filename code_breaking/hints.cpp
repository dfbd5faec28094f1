/*
 * Judges wheel numbers against the code text and keeps no state. JudgeGuess and IsCompleted share
 * DigitAt, so a guess is complete exactly when every hint is exact.
 */
#include "code_breaking/hints.h"

namespace code_breaking {
namespace {

// Without the range test the unset -2 would turn into '.' and could match that character.
bool IsDigit(char c, int32_t digit) { return digit >= 0 && digit <= 9 && c == static_cast<char>('0' + digit); }

// The code's character at a wheel's position; a wheel past the end of the code has none.
bool DigitAt(std::string_view pinNumber, size_t position, int32_t digit) {
    // The size test must come first, as it guards the index.
    return position < pinNumber.size() && IsDigit(pinNumber[position], digit);
}

}  // namespace

std::vector<InputIfo> JudgeGuess(std::span<const int32_t> wheelNumbers, std::string_view pinNumber) {
    std::vector<InputIfo> judged;
    judged.reserve(wheelNumbers.size());
    for (size_t i = 0; i < wheelNumbers.size(); ++i) {
        const int32_t digit = wheelNumbers[i];
        HintColor hint = kAbsentColor;
        if (DigitAt(pinNumber, i, digit)) {
            hint = kExactColor;
        } else {
            // No match is used up: for code 0391, wheels 3 3 3 3 give misplaced, exact, misplaced,
            // misplaced.
            for (const char c : pinNumber) {
                if (IsDigit(c, digit)) {
                    hint = kMisplacedColor;
                    break;
                }
            }
        }
        judged.emplace_back(digit, hint);
    }
    return judged;
}

bool IsCompleted(std::span<const int32_t> wheelNumbers, std::string_view pinNumber) {
    for (size_t i = 0; i < wheelNumbers.size(); ++i) {
        if (!DigitAt(pinNumber, i, wheelNumbers[i])) return false;
    }
    // Also reached with no wheels at all.
    return true;
}

bool IsReadyToSubmit(std::span<const int32_t> wheelNumbers) {
    for (const int32_t number : wheelNumbers) {
        if (number == kUnsetDigit) return false;
    }
    return true;
}

}  // namespace code_breaking
