#pragma once

#include <optional>

#include "paint_maze/level.h"

namespace PM {

// The roll a swipe of unit length asks for, x to the right and y up the screen (up is forward, away
// from the player): vertical when |x| < 0.5, horizontal when |y| < 0.5, none for a diagonal (both at
// 0.5 or more).
std::optional<Cell> SwipeRollDirection(float x, float y);

}  // namespace PM
