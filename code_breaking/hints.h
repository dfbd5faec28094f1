#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace code_breaking {

// A wheel's number before the player has chosen a digit.
inline constexpr int32_t kUnsetDigit = -2;

// A hint colour as red, green, blue, alpha in 0..1.
struct HintColor {
    float r = 0, g = 0, b = 0, a = 1;
    bool operator==(const HintColor&) const = default;
};

inline constexpr HintColor kExactColor{0.0f, 1.0f, 0.0f, 1.0f};                         // green
inline constexpr HintColor kMisplacedColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};  // yellow
inline constexpr HintColor kAbsentColor{1.0f, 0.0f, 0.0f, 1.0f};                        // red

// One judged digit of a guess: the digit the wheel showed and its hint colour.
struct InputIfo {
    int32_t value = 0;
    HintColor colorCode;

    InputIfo(int32_t value, HintColor colorCode) : value(value), colorCode(colorCode) {}
    bool operator==(const InputIfo&) const = default;
};

// One record per wheel, in wheel order. Each wheel is judged by itself: exact if the code holds
// its digit at the wheel's position, else misplaced if the code holds it anywhere (also where
// another wheel matched exactly, so a repeated digit can be both), else absent.
std::vector<InputIfo> JudgeGuess(std::span<const int32_t> wheelNumbers, std::string_view pinNumber);

// True when every wheel shows the code's digit at its position (an unset wheel never does).
bool IsCompleted(std::span<const int32_t> wheelNumbers, std::string_view pinNumber);

// True when no wheel is unset.
bool IsReadyToSubmit(std::span<const int32_t> wheelNumbers);

}  // namespace code_breaking
