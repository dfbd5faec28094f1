/*
 * Turns a unit swipe into a roll along its dominant axis.
 */
#include "paint_maze/swipe.h"

namespace PM {

std::optional<platform::Vec3> SwipeRollDirection(platform::Vec2 unitSwipe) {
    if (unitSwipe.x > -0.5f && unitSwipe.x < 0.5f) return unitSwipe.y > 0 ? rollForward : rollBack;
    if (unitSwipe.y > -0.5f && unitSwipe.y < 0.5f) return unitSwipe.x > 0 ? rollRight : rollLeft;
    // For example, (0.6, 0.8) passes neither test.
    return std::nullopt;
}

}  // namespace PM
