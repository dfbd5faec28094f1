#pragma once

#include <optional>

#include "platform/core/math.h"

namespace PM {

// The four roll directions of the maze (y up; forward is away from the player).
inline constexpr platform::Vec3 rollRight{1, 0, 0};
inline constexpr platform::Vec3 rollLeft{-1, 0, 0};
inline constexpr platform::Vec3 rollForward{0, 0, 1};
inline constexpr platform::Vec3 rollBack{0, 0, -1};

// The roll a swipe of unit length asks for: vertical when |x| < 0.5, horizontal when |y| < 0.5,
// none for a diagonal (both at 0.5 or more).
std::optional<platform::Vec3> SwipeRollDirection(platform::Vec2 unitSwipe);

}  // namespace PM
