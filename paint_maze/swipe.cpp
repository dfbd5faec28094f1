/*
 * Accepts a unit swipe less than 30 degrees off an axis, nothing else.
 */
#include "paint_maze/swipe.h"

namespace PM {

std::optional<Cell> SwipeRollDirection(float x, float y) {
    if (x > -0.5f && x < 0.5f) return y > 0 ? kForward : kBack;
    if (y > -0.5f && y < 0.5f) return x > 0 ? kRight : kLeft;
    return std::nullopt;
}

}  // namespace PM
