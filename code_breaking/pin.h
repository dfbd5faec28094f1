#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace code_breaking {

// A uniform integer in [minInclusive, maxExclusive); the engine's seeded random plugs in here.
using UniformInt = std::function<int32_t(int32_t minInclusive, int32_t maxExclusive)>;

inline constexpr int kPinLength = 4;
// The code before the first one is drawn; never judged in play.
inline constexpr std::string_view kPlaceholderPin = "1234";

// Four distinct digits in the order drawn (the first may be '0'). A digit already taken is drawn
// again. A source that keeps repeating itself, or answers outside 0..9, must not hang the frame:
// after kMaxDraws draws the code is completed with the smallest digits still free.
std::string DrawUniquePin(const UniformInt& random);

inline constexpr int kMaxDraws = 1000;

}  // namespace code_breaking
