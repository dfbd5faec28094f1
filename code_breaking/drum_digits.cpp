/*
 * Reads the wheel's number on each late update and rewrites both neighbours.
 */
#include "code_breaking/drum_digits.h"

#include <string>

namespace code_breaking {

void DrumDigits::LateUpdate() {
    InputHandler* shown = wheel.Get();
    if (!shown) return;
    const int number = shown->number;
    const bool set = number >= 0 && number <= 9;
    if (auto* above = txtAbove.Get()) above->text = set ? std::to_string((number + 1) % 10) : "";
    // Adding 9 steps down without going negative: 0 gives 9.
    if (auto* below = txtBelow.Get()) below->text = set ? std::to_string((number + 9) % 10) : "";
}

}  // namespace code_breaking
