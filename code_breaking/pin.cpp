/*
 * Fills the code from random draws, then in ascending order if the draws run out, sharing one
 * table of used digits.
 */
#include "code_breaking/pin.h"

#include <array>

namespace code_breaking {

std::string DrawUniquePin(const UniformInt& random) {
    std::string pin;
    std::array<bool, 10> used{};
    for (int draws = 0; draws < kMaxDraws && static_cast<int>(pin.size()) < kPinLength; ++draws) {
        const int32_t digit = random(0, 10);
        // The range is tested first because digit indexes the table.
        if (digit < 0 || digit > 9 || used[digit]) continue;
        used[digit] = true;
        pin.push_back(static_cast<char>('0' + digit));
    }
    // A source stuck on 7 arrives here with "7" and leaves with "7012".
    for (int digit = 0; digit <= 9 && static_cast<int>(pin.size()) < kPinLength; ++digit) {
        if (used[digit]) continue;
        used[digit] = true;
        pin.push_back(static_cast<char>('0' + digit));
    }
    return pin;
}

}  // namespace code_breaking
